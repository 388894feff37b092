/*
 * Lays out the daily reward popup from the login counters in the user data. showOn() is the way
 * in: it creates the popup, adds it to the scene, fills it and opens it. The upper half shows the
 * consecutive count above a clipped carousel of the week, and the lower half shows the count of
 * all days with the next goal for it. Whether that goal is reached today decides both its heading
 * and which buttons appear.
 */
#include "menus/home/LoginRewardPopup.h"

#include "data/goal/GoalManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/BaseScene.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "menus/home/LoginRewardCarousel.h"
#include "menus/social/goals/Goal.h"

#include <optional>

using namespace eng;

namespace {

constexpr Size kSize{320, 440};
constexpr int kLoginRewardZ = 2500;
constexpr int kArrowZ = 2;
constexpr float kArrowScale = 0.9f;

GameLabel* bodyText(const std::string& text)
{
    return shadowLabel(text, 14, Colors::White, FontType::Regular);
}

/// The first open goal for log-ins in all whose day is today or still to come.
std::optional<GoalData> nextLoginGoal(int days)
{
    // Takes the first match in the manager's order, without sorting. For 10 days and targets 5, 10
    // and 20 it returns the goal for 10, as a target met today still counts. The check for an
    // empty target must precede front(), which is undefined on an empty container.
    for (const GoalData& goal : goalManager().getActiveGoals(false))
        if (goal.trigger() == GoalTrigger::Login && !goal.target.empty() && goal.target.front() >= days)
            return goal;
    return std::nullopt;
}

} // namespace

void LoginRewardPopup::showOn(BaseScene* scene)
{
    LoginRewardPopup* popup = create();
    scene->addChild(popup, kLoginRewardZ);
    // Filling is separate from init() because the CONTINUE button needs the scene whose backing it
    // lifts.
    popup->setupPopup(scene);
    scene->showBacking(true);
    popup->open();
}

LoginRewardPopup* LoginRewardPopup::create()
{
    return make<LoginRewardPopup>();
}

bool LoginRewardPopup::init()
{
    if (!Popup::init())
        return false;
    // Has to be set before setupPopup(), which places the parts as fractions of this size.
    setContentSize(kSize);
    return true;
}

void LoginRewardPopup::setupPopup(BaseScene* scene)
{
    const UserData user = userManager().getUserData();
    add(outlinedLabel(Util::LS("DAILY REWARDS"), 16), Anchor::TopMiddle, at(0.5f, 0.95f));

    addCounter(Util::LS("Consecutive Day Count:"), user.consecutiveLoginCounter, 0.85f);
    addWeek(user.consecutiveLoginCounter);
    addNote(Util::LS("Consecutive rewards are claimed automatically."), 0.575f);

    addCounter(Util::LS("All-time Day Count:"), user.cumulativeLoginCounter, 0.425f);
    Node* backing =
        add(NineSlice::create("cumulative_login_reward_backing.png", Size(280, 80)), Anchor::Middle, at(0.5f, 0.275f));
    const std::optional<GoalData> goal = nextLoginGoal(user.cumulativeLoginCounter);
    // True only on the very day the target is met: with a target of 30, on day 30 but not on day
    // 29.
    const bool reached = goal && goal->target.front() == user.cumulativeLoginCounter;
    if (goal)
        addNextGoal(backing, *goal, reached);
    addNote(Util::LS("Cumulative info text"), 0.15f);

    addButtons(scene, reached);
}

void LoginRewardPopup::addCounter(const std::string& caption, int days, float height)
{
    Node* row = add(NineSlice::create("stat_backing.png", Size(260, 20)), Anchor::Middle, at(0.5f, height));
    row->add(bodyText(caption), Anchor::MiddleLeft, {20, 10});
    // Anchored on its right, so the number ends at 220 and longer ones grow towards the caption.
    row->add(bodyText(std::to_string(days)), Anchor::MiddleRight, {220, 10});
}

void LoginRewardPopup::addNote(const std::string& text, float height)
{
    // Long translations are narrowed to 288, nine tenths of the popup's width, so that they stay
    // inside it.
    shrinkToWidth(add(bodyText(text), Anchor::Middle, at(0.5f, height)), 0.9f * kSize.width);
}

void LoginRewardPopup::addWeek(int consecutiveDays)
{
    constexpr Size kWindow{0.9f * kSize.width, 120};
    // Clips the carousel to the window, so pages turning at the sides don't spill over the popup.
    Node* window = add(ClippingNode::create(kWindow), Anchor::Middle, at(0.5f, 0.7f));

    auto* carousel = window->add(LoginRewardCarousel::create(), Anchor::Middle, centred);
    carousel->setContentSize({0.475f * kWindow.width, kWindow.height / 2});
    constexpr int kDays = UserManager::kLoginRewardDays;
    // Turns the day count, which starts at 1, into a page index. With seven days, 1 gives 0, 7
    // gives 6 and 8 gives 0 again, which agrees with the week that dayTab() works out. Adding
    // kDays - 1 instead of subtracting 1 keeps a count of 0 from giving a negative index.
    carousel->loadIndex((consecutiveDays + kDays - 1) % kDays);

    const auto addArrow = [&](bool next, Vec2 anchor, Place place) {
        auto* arrow = window->add(textButton(ButtonType::Arrow, "", {22, 61}), anchor, place, kArrowZ);
        // One picture serves both arrows; a negative horizontal scale mirrors it for the next day.
        arrow->setScale(next ? -kArrowScale : kArrowScale, kArrowScale);
        arrow->setName(next ? "nextDay" : "previousDay");
        // Copies the carousel pointer and the direction, because the handler runs long after
        // addWeek() has returned and its locals are gone.
        onTap(arrow, [=] { carousel->loadNext(next, true); });
    };
    addArrow(false, Anchor::MiddleLeft, at(0, 0.5f));
    addArrow(true, Anchor::MiddleRight, at(1, 0.5f) - Vec2(19, 0));
}

void LoginRewardPopup::addNextGoal(Node* backing, const GoalData& goal, bool reachedToday)
{
    Node* reward = backing->add(NineSlice::create("stat_backing.png", Size(100, 20)), Anchor::Middle, at(0.5f, 0.45f));
    reward->add(bodyText("x" + std::to_string(goal.quantity)), Anchor::MiddleLeft, centred);
    reward->add(Sprite::create("icon_currency.png"), Anchor::Middle, at(0, 0.5f) + Vec2(5, 0));

    // On the day itself the heading announces the reward; before it, the heading names the day to
    // reach. The tab below turns gold by the same test.
    const std::string heading = reachedToday
                                    ? Util::LS("NEXT CUMULATIVE LOGIN REWARD TEXT")
                                    : localized("NEXT CUMULATIVE LOGIN TEXT", {{"%day%", goal.target.front()}});
    Node* tab = NineSlice::create(reachedToday ? "label_backing_gold.png" : "label_backing.png", Size(200, 25));
    backing->add(tab, Anchor::Middle, at(0, 1) + Vec2(kSize.width / 2 - 15, 0));
    tab->add(outlinedLabel(heading, 12), {0.5f, 0.35f}, centred);
}

void LoginRewardPopup::addButtons(BaseScene* scene, bool goalReached)
{
    const auto addButton = [this](ButtonType type, const std::string& text, float x) {
        return add(textButton(type, text, {80, 0}), Anchor::BottomMiddle, at(x, 0) + Vec2(0, 15));
    };
    if (goalReached) {
        onTap(addButton(ButtonType::Special, Util::LS("GOALS"), 0.3f), [this] {
            close();
            director().pushScene(Goal::createScene(false, Goal::GoalFilter::All));
        });
    }
    // CONTINUE stands in the middle when alone, and moves to 0.7 to make room for GOALS at 0.3.
    // The handler uses the scene through a plain pointer, so whileAlive() keeps it from running
    // once the scene is gone.
    onTap(addButton(ButtonType::Normal, Util::LS("CONTINUE"), goalReached ? 0.7f : 0.5f),
          whileAlive(scene, [this, scene] {
              scene->showBacking(false);
              close();
          }));
}
