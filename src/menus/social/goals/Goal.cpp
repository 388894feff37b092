/*
 * Shows the player's goals, either the new or the claimed ones, and claims their rewards. claimed_
 * and filter_ decide what goals_ holds, and filterGoals rebuilds it from the goal manager. claim
 * posts a goal and shows the reward popup on success, whose closing calls filterGoals again. The
 * sparkles are tracked apart from the rows, so reloading, scrolling and fading out each have to
 * handle them as well.
 */
#include "menus/social/goals/Goal.h"

#include "data/goal/GoalManager.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "menus/social/goals/RewardUtil.h"

using namespace eng;
using ManagerRequest::Status;

namespace {

constexpr Size kBarButtonSize{90, MenuScene::kSubHeaderHeight};

// Each filter takes in two triggers, stage and play. The default branch, which serves All, lets
// every goal pass.
bool passes(GoalTrigger trigger, Goal::GoalFilter filter)
{
    switch (filter) {
    case Goal::GoalFilter::Single:
        return trigger == GoalTrigger::SoloStage || trigger == GoalTrigger::SoloPlay;
    case Goal::GoalFilter::Coop:
        return trigger == GoalTrigger::CoopStage || trigger == GoalTrigger::CoopPlay;
    default:
        return true;
    }
}

} // namespace

Scene* Goal::createScene(bool claimed, GoalFilter filter)
{
    return sceneOf(create(claimed, filter), Screen::Goal);
}

Goal* Goal::create(bool claimed, GoalFilter filter)
{
    return make<Goal>(claimed, filter);
}

bool Goal::init(bool claimed, GoalFilter filter)
{
    if (!MenuListScene::init())
        return false;
    claimed_ = claimed;
    filter_ = filter;
    goals_ = goalManager().getActiveGoals(claimed);
    addBackgroundImage("bg.png");
    setupSubHeader();
    return true;
}

void Goal::setupSubHeader()
{
    addSubHeader("", /*withBackButton=*/true, /*withBacking=*/false);
    subHeader->add(createTitleLabel(Util::LS("GOALS")), Anchor::Middle, at(0.24f, 0.5f));

    filterButton_ = subHeader->add(textButton(ButtonType::Secondary, getFilterName(filter_), kBarButtonSize),
                                   Anchor::Middle, centred);
    // filter_ is read at the time of the tap, so repeated taps go from All to Single to Coop and
    // back to All.
    onTap(filterButton_, [this] { filterGoals(getNextFilter(filter_)); });

    // The button names the list it leads to, not the one on screen.
    const std::string& otherList = claimed_ ? Util::LS("NEW") : Util::LS("CLAIMED");
    auto* switchButton =
        subHeader->add(textButton(ButtonType::Secondary, otherList, kBarButtonSize), Anchor::MiddleRight, at(1, 0.5f));
    onTap(switchButton, [this] { switchList(); });
}

void Goal::switchList()
{
    cleanUpEventListeners();
    // The claimed list is pushed over the new one and popped to return, so switching back and
    // forth does not pile up scenes. Opened any other way, it returns to whatever scene lies
    // beneath it.
    if (claimed_)
        slideOutThen([] { director().popScene(); });
    else
        slideOutAndPush([] { return createScene(true, GoalFilter::All); });
}

void Goal::onEnter()
{
    MenuListScene::onEnter();
    // A long press on a reward's unit leaves the screen, which lifts the dimming.
    if (rewardPopup_ && rewardPopup_->isOpen())
        showBacking(true);
}

void Goal::reloadList()
{
    // The entries refer to rows of the old list, so they are dropped before the list is rebuilt.
    sparkles_.clear();
    MenuListScene::reloadList();
}

void Goal::fadeOutElements()
{
    MenuListScene::fadeOutElements();
    for (const Sparkle& sparkle : sparkles_)
        runFadeOutAction(sparkle.particles, {-getContentSize().width / 2, 0}, kSlideTime);
}

// The offset turns a row's position into one within the view. In a view 200 high with an offset of
// -300, a row whose bottom is at 520 comes to 220 and is out of sight, so its sparkle stops. At
// 480 it comes to 180 and the sparkle runs.
void Goal::scrollViewDidScroll(uix::ScrollView* view)
{
    const float offset = view->getContentOffset().y;
    for (const auto& [particles, row] : sparkles_) {
        if (bottomOf(row) + offset > view->getViewSize().height || topOf(row) + offset < 0)
            particles->stop();
        else if (!particles->isEmitting())
            particles->restart();
    }
}

Goal::GoalFilter Goal::getNextFilter(GoalFilter filter)
{
    if (filter == GoalFilter::All)
        return GoalFilter::Single;
    return filter == GoalFilter::Single ? GoalFilter::Coop : GoalFilter::All;
}

std::string Goal::getFilterName(GoalFilter filter)
{
    if (filter == GoalFilter::All)
        return Util::LS("ALL");
    return filter == GoalFilter::Single ? Util::LS("SINGLE") : Util::LS("CO-OP");
}

void Goal::filterGoals(GoalFilter filter)
{
    filter_ = filter;
    // Starts from the full list each time, because the erasing below has removed goals that
    // another filter would show.
    goals_ = goalManager().getActiveGoals(claimed_);
    std::erase_if(goals_, [filter](const GoalData& goal) { return !passes(goal.trigger(), filter); });
    filterButton_->setLabelText(getFilterName(filter));
    reloadList();
}

// A success refreshes the scene at once but rebuilds the list when the reward popup closes. With
// Status::Failed the goals on screen may be out of date, so both happen after the message. Any
// other error is reported as a server error and leaves the list alone.
void Goal::claim(const GoalData& goal)
{
    showLoading(true);
    // The goal is copied, as goals_ may be rebuilt before the answer arrives.
    const auto onAnswer = [this, goal](const Status& status) {
        showLoading(false, false, true);
        if (status.ok()) {
            refreshScene();
            showRewardPopup(goal);
        } else if (status.code == Status::Failed) {
            showPopup(Util::LS("INVALID DATA"), status.message, [this] {
                refreshScene();
                filterGoals(filter_);
            });
        } else {
            showServerError(status.message);
        }
    };
    goalManager().postUserGoal(goal.id, whileAlive(this, onAnswer));
}

void Goal::showRewardPopup(const GoalData& goal)
{
    // Takes out the popup of an earlier claim. rewardPopup_ then refers to the new one, so that
    // onEnter can restore the dimming behind it.
    removeChild(rewardPopup_);
    Popup* popup = Popup::create();
    rewardPopup_ = popup;

    float top = popup->getContentSize().height;
    // Places each node gap units under the one before. In a popup 200 high the title's top is at
    // 185; if it is 14 high, the icons start at 171 - 12 = 159. Shrinking comes first because it
    // can change the height that bottomOf measures.
    const auto stack = [&](Node* node, float gap) {
        shrinkToWidth(node, popup->getContentSize().width - 20);
        top = bottomOf(popup->add(node, Anchor::TopMiddle, at(0.5f, 0) + Vec2(0, top - gap)));
    };
    stack(shadowLabel(Util::LS("CLAIM SUCCESSFUL"), 14), 15);
    stack(RewardUtil::createRewardIconNode(goal.gameRewardId, goal.quantity, kMaxRewardIcons), 12);
    stack(shadowLabel(Util::LS("The above rewards have been added for:"), 12), 12);
    stack(shadowLabel(goal.name, 12), 0);

    auto* button = popup->add(textButton(ButtonType::Normal, Util::LS("CONTINUE")), Anchor::BottomMiddle,
                              at(0.5f, 0) + Vec2(0, 15));
    onTap(button, [popup] { popup->close(); });
    // Closing the popup fetches the goals anew under the current filter, so the list reflects the
    // claim.
    openPopup(popup, [this] { filterGoals(filter_); });
}
