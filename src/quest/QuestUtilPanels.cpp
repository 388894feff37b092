// The panels of stages, maps and special missions.
#include "data/item/GameManager.h"
#include "data/quest/QuestManager.h"
#include "engine/core/Text.h"
#include "frame/AppEvents.h"
#include "frame/Util.h"
#include "frame/widgets/Bar.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"

using namespace eng;

namespace {

constexpr Size kPanelSize{260, 60};
constexpr Size kSmallPanelSize{260, 45};
constexpr int kMaxElements = 3;
constexpr int kBadgeZ = 2;
constexpr int kProgressTextZ = 5;
constexpr float kNewBadgeDelay = 0.3f;
constexpr float kGreyAgainDelay = 0.4f;
/// The height above a stage panel's bottom edge of its reward and its cost.
constexpr float kDetailsY = 12;
// Compared with size(), which counts bytes, so a name with multi-byte characters reaches the limit
// with fewer than 25 of them.
constexpr std::size_t kLongNameBytes = 25;

Node* createPanel(ButtonType look, const TapHandler& onTouch)
{
    // Without a handler the look is ignored: the panel is a plain frame of the same size and takes
    // no touches, so layouts need not tell the two kinds apart.
    if (!onTouch)
        return NineSlice::create("window_frame.png", kPanelSize);
    auto* button = Button::create(look);
    button->setContentSize(kPanelSize);
    button->setAnchorPoint(Anchor::Middle);
    button->setOnTouch(onTouch);
    button->getListener()->swallows = false;
    return button;
}

ButtonType stageLook(const QuestStageData& stage)
{
    const QuestEventData event = questManager().getActiveQuestEvent(stage.mapId);
    const bool coop = stage.mode == QuestMode::Multi;
    // The order of the tests matters. An active event decides first, and within it co-op comes
    // before the day. Outside events a one-off stage is gold even when it is co-op, because that
    // test comes before the blue one.
    if (event.eventId > 0) {
        if (coop)
            return ButtonType::PanelRedGrey;
        return event.dayOfWeek == DayOfWeek::Everyday ? ButtonType::PanelPurpleGreen : ButtonType::PanelGreenYellow;
    }
    if (stage.stageAvailable == StageAvailable::Once)
        return ButtonType::PanelGold;
    return coop ? ButtonType::PanelBlue : ButtonType::Panel;
}

ButtonType eventMapLook(const QuestMapData& map)
{
    // Co-op wins over the day, so the event is looked up only for solo maps.
    if (map.mode == QuestMode::Multi)
        return ButtonType::PanelRed;
    const bool daily = questManager().getActiveQuestEvent(map.mapId).dayOfWeek == DayOfWeek::Everyday;
    return daily ? ButtonType::PanelPurple : ButtonType::PanelGreen;
}

void addStatusBadge(Node* panel, bool cleared)
{
    // Captures by value, since for a new stage it runs after this function has returned.
    const auto addBadge = [panel, cleared] {
        panel->add(QuestUtil::createStatusNode(cleared), Anchor::TopLeft, at(0, 1) + Vec2(-5, 5), kBadgeZ);
    };
    // The blinking badge waits until the screen has faded in, which would take it to full opacity.
    if (cleared)
        addBadge();
    else
        panel->after(kNewBadgeDelay, addBadge);
}

/// `width` and `x` are fractions of the panel's width.
void addNameBar(Node* panel, float width, float x, GameLabel* name, Vec2 nameAnchor)
{
    // A stage's bar, with width 0.75 and x 0.57, is 195 wide and runs from about 51 to 246, which
    // keeps it clear of the badge in the left corner. Its name is then shrunk to at most 185, 5
    // free on either side.
    auto* bar = panel->add(NineSlice::create("cell_backing.png", Size(kPanelSize.width * width, 17)), Anchor::TopMiddle,
                           at(x, 1) - Vec2(0, 6));
    shrinkToWidth(bar->add(name, nameAnchor, centred), widthOf(bar) - 10);
}

/// Gives the left edge of what it has added.
float addCost(Node* panel, int cost, bool hostPays)
{
    // The row is built from right to left: the figure starts at 85% of the width, the icon ends 2
    // before it, and the host label ends 1 before the icon. Each piece needs the edge of the one
    // placed before it.
    const auto* figure =
        panel->add(outlinedLabel(format("-%d", cost), 12), Anchor::BottomLeft, at(0.85f, 0) + Vec2(0, kDetailsY));
    auto* icon = panel->add(Sprite::create("icon_stamina.png"), Anchor::BottomRight, {leftOf(figure) - 2, kDetailsY});
    // The scale has to be set before leftOf is read below, or the next piece would keep its
    // distance from the unscaled icon.
    icon->setScale(0.8f);
    if (!hostPays)
        return leftOf(icon);
    return leftOf(
        panel->add(outlinedLabel(Util::LS("HOST PAYS:"), 12), Anchor::BottomRight, {leftOf(icon) - 1, kDetailsY}));
}

void addFirstReward(Node* panel, int stageId, bool cleared, float rightLimit)
{
    const auto promised = questManager().getFirstRewardByStageId(stageId, RewardTrigger::InitialComplete);
    // An id below 1 means that the stage has no reward for its first completion; the panel then
    // simply goes without the row.
    if (promised.questStageRewardId < 1)
        return;
    Util::log(format("-------- game_reward_id: %d", promised.gameRewardId), false);
    const GameRewardData reward = gameManager().getGameRewardById(promised.gameRewardId);
    if (reward.id < 1)
        return;

    auto* name = outlinedLabel(reward.name, 12);
    auto* icon = gameManager().getGameRewardIconImgById(reward.id);
    // Without an icon the name starts at the row's left edge. An icon 20 wide moves it to 25.
    const float nameX = icon ? widthOf(icon) + 5 : 0;
    auto* row = panel->add(Node::create({nameX + widthOf(name), heightOf(name)}), Anchor::BottomLeft,
                           at(0.28f, 0) + Vec2(0, kDetailsY));
    row->add(icon, Anchor::MiddleLeft, at(0, 0.5f));
    row->add(name, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(nameX, 0));
    // The name gets what is left before the cost. With the row at 72.8, the cost at 190 and nameX
    // at 25, that is 92.2; without this, a long name would run into the cost.
    shrinkToWidth(name, rightLimit - leftOf(row) - nameX);
    // Greys the icon of a reward that belongs to a completion already made; the name keeps its
    // colour.
    if (icon && cleared)
        icon->setColor(Util::COLOR_GREY_OUT);
}

void addProgress(Node* panel, int mapId, QuestMode mode)
{
    // These are the same two queries that isMapCleared makes, so the bar agrees with the badge:
    // with 3 of 5 stages cleared it reads "3/5" on a panel marked NEW.
    const auto required = questManager().getRequiredStage(mapId, mode);
    const auto cleared = questManager().getRequiredStageCleared(mapId, required);
    panel->add(outlinedLabel(Util::LS("MISSION"), 12), Anchor::BottomMiddle, at(0.4f, 0) + Vec2(0, 14));
    auto* bar = panel->add(Bar::create(Bar::Color::Grey, 90, static_cast<float>(required.size())), Anchor::BottomMiddle,
                           at(0.72f, 0) + Vec2(0, 17));
    bar->setValue(static_cast<float>(cleared.size()));
    bar->add(outlinedLabel(format("%zu/%zu", cleared.size(), required.size()), 10), Anchor::Middle, centred,
             kProgressTextZ);
}

void keepGrey(Sprite* picture)
{
    Util::setGrayScale(picture);
    // The grey shader is dropped on a return to the foreground.
    picture->listenTo(kEventComeToForeground,
                      [picture] { picture->after(kGreyAgainDelay, [picture] { Util::setGrayScale(picture); }); });
}

} // namespace

Node* QuestUtil::createStageMenu(const QuestStageData& stage, const TapHandler& onTouch, bool showFirstReward,
                                 bool showHostPays, bool showWhenCleared)
{
    const bool cleared = questManager().isStageCleared(stage.stageId);
    // The caller gets an empty node, not null, so it can place the result without a check.
    if (cleared && stage.stageAvailable == StageAvailable::Once && !showWhenCleared)
        return Node::create();

    Node* panel = createPanel(stageLook(stage), onTouch);
    addStatusBadge(panel, cleared);
    setElements(panel, stage.elements, kMaxElements);
    addNameBar(panel, 0.75f, 0.57f, outlinedLabel(stage.name, 10, Util::COLOR_BLUE), Anchor::Middle);
    // Shows the same figure that selectQuestStage checks, so a stage of an unlocked event reads
    // "-0". The cost has to be added before the reward, whose room ends at its left edge.
    const float costLeft = addCost(panel, getStageCost(stage), showHostPays);
    if (showFirstReward)
        addFirstReward(panel, stage.stageId, cleared, costLeft);
    return panel;
}

Node* QuestUtil::createStageMenuSmall(const QuestStageData& stage)
{
    auto* panel = NineSlice::create("window_frame.png", kSmallPanelSize);
    const auto* backing = panel->add(
        NineSlice::create("cell_backing.png", Size(kSmallPanelSize.width * 0.9f, kSmallPanelSize.height * 0.4f)),
        Anchor::Middle, centred);
    const Node* elements = setElements(panel, stage.elements, kMaxElements);

    auto* badge =
        panel->add(Sprite::create("label_backing_gold.png"), Anchor::TopLeft, at(0, 1) + Vec2(-5, 8), kBadgeZ);
    // CLEAR is written without asking for the stage's state, so it is up to the caller to pass
    // stages for which it is true.
    badge->add(outlinedLabel(Util::LS("CLEAR"), 12), {0.5f, 0.35f}, centred);

    // A name of 24 bytes is still set at 12, one of 25 at 9.
    const float fontSize = stage.name.size() < kLongNameBytes ? 12 : 9;
    auto* name = panel->add(plainLabel(stage.name, fontSize, Util::COLOR_BLUE), {0.5f, 0.45f}, centred);
    // With three elements the icons end at 70.2, so a centred name wider than 119.6 would cover
    // them. It is then set to start at 73.2 and shrunk to the 173.8 that remain up to the
    // backing's right edge at 247.
    if (leftOf(name) < rightOf(elements)) {
        // Only the horizontal anchor changes; with 0.45 kept, the name stays at the same height as
        // one that is centred.
        name->setAnchorPoint({0, 0.45f});
        name->setPositionX(rightOf(elements) + 3);
        shrinkToWidth(name, rightOf(backing) - name->getPositionX());
    }
    return panel;
}

Node* QuestUtil::createMapMenu(const QuestMapData& map, const TapHandler& onTouch, QuestMode mode,
                               bool showWeeklyCallout)
{
    // Two modes are in play: the caller's mode decides which stages count as progress, while the
    // map's own mode decides the panel's colour.
    const bool done = isMapCleared(map.mapId, mode);
    const auto elements = questManager().getElementByMapId(map.mapId);

    Node* panel = createPanel(map.mode == QuestMode::Multi ? ButtonType::PanelBlue : ButtonType::PanelGrey, onTouch);
    addStatusBadge(panel, done);
    addNameBar(panel, 0.8f, 0.5f, outlinedLabel(map.name, 14, Util::COLOR_BLUE), {0.5f, 0.35f});
    setElements(panel, elements, kMaxElements);
    addProgress(panel, map.mapId, mode);
    // The callout is for finished maps alone: it marks those whose elements have a weekly event
    // running in this mode.
    if (showWeeklyCallout && done && !questManager().getActiveElementalWeeklyEvents(mode, elements).empty())
        panel->add(Sprite::create("icon_callout.png"), Anchor::TopRight, at(1, 1) + Vec2(10, 10));
    return panel;
}

Node* QuestUtil::createEventMapMenu(const QuestMapData& map, const TapHandler& onTouch, QuestMode mode)
{
    Node* panel = createPanel(eventMapLook(map), onTouch);
    addStatusBadge(panel, isMapCleared(map.mapId, mode));
    Util::log(format("-------------- quest_util map event: %s", map.name.c_str()), false);

    // A co-op map listed in solo mode is greyed, both name and picture, but its handler stays in
    // place, so the screen still learns of a tap on it.
    const bool disabled = map.mode == QuestMode::Multi && mode == QuestMode::Solo;
    auto* name = outlinedLabel(map.name, 12, disabled ? Colors::Gray : Util::COLOR_BLUE);
    name->setAlignment(HAlign::Centre, VAlign::Centre);
    name->setLineHeight(23);
    panel->add(name, Anchor::Middle, at(0.35f, 0.6f));

    auto* picture = map.eventImg.empty() ? Sprite::create() : Sprite::create(map.eventImg);
    // An event without an image gets an empty sprite, while a named image can come back null; the
    // panel then shows its name alone.
    if (picture) {
        panel->add(picture, {1, 0.45f}, at(1, 0.5f) - Vec2(5, 0))->setScale(0.8f);
        if (disabled)
            keepGrey(picture);
    }
    return panel;
}
