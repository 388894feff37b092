// The goals' rows, and where their buttons lead.

#include "menus/social/goals/Goal.h"

#include "data/goal/GoalManager.h"
#include "data/quest/QuestManager.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "menus/social/CornerBadge.h"
#include "menus/social/goals/RewardUtil.h"
#include "quest/select/QuestEventSelect.h"
#include "quest/select/QuestMapSelect.h"
#include "quest/select/QuestStageSelect.h"

using namespace eng;

namespace {

// A row's panel is 280 by 90 points; the caption and row heights below are worked out from it.
constexpr Size kPanelSize{280, 90};
constexpr Size kCaptionSize{0.8f * kPanelSize.width, 18};
constexpr float kSparkleScale = 0.6f;
/// Later rows start out of view.
constexpr int kLastSparklingRow = 6;

/// The empty record for a goal without a target.
QuestStageData targetStage(const GoalData& goal)
{
    return goal.target.empty() ? QuestStageData() : questManager().getQuestStageById(goal.target.front());
}

// Picks the panel from the first target's stage and the event on that stage's map; further targets
// count only through their number. One solo target on an everyday event's map gives
// button_panel_purple_green.png, and three such targets give button_panel_purple.png.
std::string soloStagePanel(const GoalData& goal)
{
    const QuestStageData stage = targetStage(goal);
    const QuestEventData event = questManager().getQuestEvent(stage.mapId);
    const bool coop = stage.mode == QuestMode::Multi;
    // An empty target list also counts as not one stage and so takes the panels for several.
    const bool oneStage = goal.target.size() == 1;
    // An event id of 0 or less stands for a map without an event.
    if (event.eventId <= 0) {
        if (coop)
            return "button_panel_blue.png";
        return oneStage ? "button_panel.png" : "window_frame.png";
    }
    if (coop)
        return oneStage ? "button_panel_red_grey.png" : "button_panel_red.png";
    if (event.dayOfWeek == DayOfWeek::Everyday)
        return oneStage ? "button_panel_purple_green.png" : "button_panel_purple.png";
    return oneStage ? "button_panel_green_yellow.png" : "button_panel_green.png";
}

void openMap(QuestMode mode)
{
    director().pushScene(QuestMapSelect::createScene(mode, RoomType::Public));
}

/// With the map under it, for the way back.
void openStages(const QuestStageData& stage, QuestMode mode)
{
    openMap(mode);
    // The empty record of a goal without a target stops here, which leaves the player on the map.
    if (stage.stageId > 0)
        director().pushScene(QuestStageSelect::createScene(stage.mapId, mode, RoomType::Public));
}

void openSoloMissions()
{
    // The event list goes on top of the map only while a solo event is active; otherwise the map
    // is the last screen pushed.
    openMap(QuestMode::Solo);
    if (!questManager().getActiveEvents(QuestMode::Solo).empty())
        director().pushScene(QuestEventSelect::createScene(QuestMode::Solo, RoomType::Public));
}

/// Opens the screen on which the goal is achieved; empty when there is none.
BaseScene::Callback wayTo(const GoalData& goal)
{
    switch (goal.trigger()) {
    case GoalTrigger::SoloStage:
        // The goal is captured by copy, since the action runs only after a tap and a slide-out and
        // must not depend on the list entry.
        return [goal] { openStages(targetStage(goal), QuestMode::Solo); };
    case GoalTrigger::SoloPlay:
        return openSoloMissions;
    case GoalTrigger::CoopPlay:
        return [] { openMap(QuestMode::Multi); };
    case GoalTrigger::CoopStage:
        return [goal] { openStages(targetStage(goal), QuestMode::Multi); };
    case GoalTrigger::Summoning:
        return [] { director().pushScene(routes().gacha()); };
    case GoalTrigger::Enhancement:
        return [] { director().pushScene(routes().enhancement()); };
    case GoalTrigger::FriendRequests:
    case GoalTrigger::Friends:
        return [] { director().pushScene(routes().friends()); };
    default:
        // Triggers without a case, such as Login, give an empty callback. addButton then leaves
        // the button out unless the goal can be claimed.
        return {};
    }
}

void addCaption(Node* panel, const std::string& name)
{
    // The strip is 224 wide around 0.55 * 280 = 154, so it spans 42 to 266 and keeps clear of the
    // badge's corner at the left.
    Node* strip = panel->add(Node::create(kCaptionSize), Anchor::TopMiddle, at(0.55f, 1) - Vec2(0, 13));
    strip->add(NineSlice::create("cell_backing.png", kCaptionSize), Anchor::Middle, centred);
    // A long name is shrunk to 214, which leaves 5 points free at either end of the strip.
    shrinkToWidth(strip->add(plainLabel(name, 12), Anchor::Middle, centred), kCaptionSize.width - 10);
}

} // namespace

// Builds the whole row: panel, badge, caption, button and reward icons. The index must lie within
// goals_, as at() throws otherwise. Claimed goals get no button.
Node* Goal::cellForIndex(int index)
{
    const GoalData& goal = goals_.at(index);
    // The first row is taller, so that the list's edge does not cut its badge.
    const bool first = index == 0;
    // The first row is 1.14 * 90 = 102.6 high, the others 95. The anchor of 0.51 also lowers the
    // first panel by 0.9, which leaves 7.2 above it for a badge that juts out by 5; other rows
    // have 2.5.
    Node* row = Node::create({kPanelSize.width, first ? 1.14f * kPanelSize.height : kPanelSize.height + 5});
    Node* panel = row->add(Node::create(kPanelSize), {0.5f, first ? 0.51f : 0.5f}, centred);
    panel->setName("goal" + std::to_string(goal.id));
    panel->add(NineSlice::create(getPanelImg(goal), kPanelSize), Anchor::Middle, centred);

    Node* badge = claimed_ ? createCornerBadge(Util::LS("CLEAR"), 12, BadgeLook::Blue, 0.7f)
                           : createCornerBadge(Util::LS("NEW"), 12, BadgeLook::Gold, 0.7f);
    panel->add(badge, Anchor::TopLeft, at(0, 1) + Vec2(-5, 5), kCornerBadgeZ);
    addCaption(panel, goal.name);
    if (!claimed_)
        addButton(panel, index);
    // In the open list the icons move left of the middle to leave room for the button at the right
    // edge.
    panel->add(RewardUtil::createRewardIconNode(goal.gameRewardId, goal.quantity, kMaxRewardIcons), Anchor::Middle,
               at(claimed_ ? 0.5f : 0.35f, 0.4f));
    return row;
}

// Adds the button, and for a claimable goal its sparkle too. The panel must already be in its row,
// because the row is read back from it as the panel's parent.
void Goal::addButton(Node* panel, int index)
{
    const GoalData& goal = goals_.at(index);
    const UserGoalData progress = goalManager().getUserGoalByGoalId(goal.id);
    const Callback action = getButtonFunc(goal, progress);
    if (!action)
        return;
    auto* button = panel->add(textButton(ButtonType::Normal, getButtonText(goal, progress), {80, 0}),
                              Anchor::MiddleRight, at(1, 0.4f) - Vec2(15, 0));
    onTap(button, action);

    // The particles may be null, in which case the button simply goes without a sparkle.
    if (auto* particles = progress.isClaimable() ? ParticleSystem::create("continue.plist") : nullptr) {
        button->add(particles, Anchor::Middle, centred, -1)->setScale(kSparkleScale);
        // Rows 0 to 6 sparkle at once. Later ones are stopped here but still recorded, so that
        // scrolling can start them.
        if (index > kLastSparklingRow)
            particles->stop();
        // The row is kept beside its particles because its place in the list tells whether the
        // sparkle is in view.
        sparkles_.push_back({particles, panel->getParent()});
    }
}

BaseScene::Callback Goal::getButtonFunc(const GoalData& goal, const UserGoalData& progress)
{
    // Claiming is tested before the way, so a claimable goal has a button even when its trigger
    // leads to no screen.
    if (progress.isClaimable())
        return [this, goal] { claim(goal); };
    const Callback open = wayTo(goal);
    if (!open)
        return {};
    // The listeners are cleaned up before the slide starts, and the new screen is opened only by
    // the slide's callback.
    return [this, open] {
        cleanUpEventListeners();
        slideOutThen(open);
    };
}

// Only SoloStage looks at the goal's targets; the other triggers have one fixed panel each.
std::string Goal::getPanelImg(const GoalData& goal)
{
    switch (goal.trigger()) {
    case GoalTrigger::SoloStage:
        return soloStagePanel(goal);
    case GoalTrigger::SoloPlay:
        return "button_panel_green.png";
    case GoalTrigger::CoopPlay:
        return "button_panel_red.png";
    case GoalTrigger::CoopStage:
        return "button_panel_blue.png";
    default:
        return "button_panel_blue_orange.png";
    }
}

// The label must keep in step with wayTo: a trigger that gets a way there but no case here would
// show UNKNOWN on its button. A claimable goal reads CLAIM! whatever its trigger.
std::string Goal::getButtonText(const GoalData& goal, const UserGoalData& progress)
{
    if (progress.isClaimable())
        return Util::LS("CLAIM!");
    switch (goal.trigger()) {
    case GoalTrigger::SoloStage:
    case GoalTrigger::SoloPlay:
        return Util::LS("SINGLE");
    case GoalTrigger::CoopPlay:
    case GoalTrigger::CoopStage:
        return Util::LS("CO-OP");
    case GoalTrigger::Summoning:
        return Util::LS("WARP");
    case GoalTrigger::Enhancement:
        return Util::LS("ENHANCE");
    case GoalTrigger::FriendRequests:
    case GoalTrigger::Friends:
        return Util::LS("FRIENDS");
    case GoalTrigger::Login:
        return Util::LS("LOGIN");
    }
    return "UNKNOWN";
}
