/*
 * Draws one squad's page for a stage. `init` stores the order, ally, stage and mode ahead of the
 * base `init`, because `renderSquad` works from them. Rendering picks a layout by mode, fills the
 * upper panel with the squad's icons, adds the ally in solo play, and hangs the panel of summed
 * stats below, placed by the upper panel's bottom edge.
 */
#include "quest/launch/QuestSquadLayer.h"

#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Telop.h"
#include "frame/widgets/Widgets.h"
#include "quest/UnitIcons.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

struct PageLayout {
    float height;
    Size panel;
    /// Of the icons, above the panel's middle.
    float iconLift;
};

// The solo panel is 65 wider than the co-op one, for the ally's icon, and 20 taller with its icons
// lifted by 10, for the caption strip beneath them.
constexpr PageLayout kSoloLayout{220, {250, 120}, 10};
constexpr PageLayout kCoopLayout{200, {185, 100}, 0};
constexpr Size kSumPanelSize{250, 90};
constexpr Size kAllyStripSize{221, 15};
constexpr float kSquadX = 15;
constexpr float kAllyX = 22;
constexpr int kAllyZ = 10;

// Places count from 0, and each is one icon width plus a gap of 10 further right. For an icon 45
// wide, place 2 from a `firstX` of 15 has its left edge at 15 + 2 * 55 = 125.
void addIcon(Node* panel, const UserUnit& unit, float firstX, int place, float lift, int z = 0)
{
    auto* icon = createUnitIcon(unit, 0.75f, UnitSprite::LEVEL_BELOW);
    panel->add(icon, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(firstX + place * (widthOf(icon) + 10), lift), z);
}

} // namespace

QuestSquadLayer* QuestSquadLayer::createWithOrder(int order, const QuestAllyData& ally, int stageId, QuestMode mode)
{
    return make<QuestSquadLayer>(order, ally, stageId, mode);
}

bool QuestSquadLayer::init(int order, const QuestAllyData& ally, int stageId, QuestMode mode)
{
    setSquadOrder(order);
    ally_ = ally;
    stageId_ = stageId;
    mode_ = mode;
    Util::log(format("---------- quest_squad_layer mode: %d", static_cast<int>(mode)), false);
    return SquadLayer::init();
}

void QuestSquadLayer::renderSquad()
{
    const bool solo = mode_ == QuestMode::Solo;
    const PageLayout& layout = solo ? kSoloLayout : kCoopLayout;
    setContentSize({getContentSize().width, layout.height});
    Util::log(format("------- quest_squad_layer mode: %d width: %d, height: %d", static_cast<int>(mode_),
                     static_cast<int>(layout.panel.width), static_cast<int>(layout.panel.height)),
              false);

    auto* panel = add(NineSlice::create("window_frame.png", layout.panel), Anchor::TopMiddle, at(0.5f, 1));
    // The order counts from 0, so order 0 is shown as page 1.
    panel->add(plainLabel(format("%d/%d", squadOrder_ + 1, Squad::kMaxSquads), 12), Anchor::TopMiddle,
               at(0.5f, 1) - Vec2(0, 10));
    const Squad squad = unitManager().getSquadByOrder(squadOrder_);
    for (int slot = 0; slot < Squad::kSlotCount; ++slot)
        addIcon(panel, unitManager().getUserUnitById(squad.userUnitIds[slot]), kSquadX, slot, layout.iconLift);
    if (solo)
        addAlly(panel);
    renderSumPanel(panel);
}

// The ally takes the place after the squad's last slot. Its start of 22 instead of 15 widens the
// gap before it by 7, and its z of 10 keeps the icon above the name frame, which is added later at
// the default depth.
void QuestSquadLayer::addAlly(Node* panel)
{
    addIcon(panel, ally_.unit, kAllyX, Squad::kSlotCount, kSoloLayout.iconLift, kAllyZ);
    auto* frame = panel->add(NineSlice::create("friend_name_frame.png"), Anchor::Middle, centred);
    frame->setScale(0.95f);

    auto* caption = Node::create(kAllyStripSize);
    caption->add(plainLabel(ally_.name, 12), Anchor::Middle, at(0.35f, 0.5f));
    caption->add(plainLabel(Util::LS("Ally"), 12), Anchor::MiddleRight, at(0.9f, 0.5f));
    panel->add(Telop::createWithNode(caption, kAllyStripSize.width, kAllyStripSize.height), Anchor::BottomMiddle,
               at(0.5f, 0) + Vec2(0, bottomOf(frame) + 2));
}

// Adds the ally to the squad's totals. There is no check of the mode here: a co-op page relies on
// its empty ally to add nothing.
void QuestSquadLayer::renderSumPanel(const Node* panel)
{
    auto* sumPanel =
        add(UnitUtil::createWindow(kSumPanelSize), Anchor::TopMiddle, at(0.5f, 0) + Vec2(0, bottomOf(panel) - 10));

    const UserUnit& helper = ally_.unit;
    auto attacks = unitManager().getElementAttackMap(squadOrder_);
    // The ally's attack goes to its own element, and just where the map already has an entry: 300
    // with an ally of 120 + 30 becomes 450. `attacks` is a local copy, so the manager's figures
    // stay those of the squad alone.
    if (const auto entry = attacks.find(unitManager().getUnitInfoByUnitId(helper.unitId).element);
        entry != attacks.end())
        entry->second += helper.attack + helper.additiveAttack;
    addStatsToSumPanel(sumPanel, attacks, questManager().getAdvantageElementsByStageId(stageId_));
    totalHpLabel_->setString(
        std::to_string(unitManager().getTotalSquadHp(squadOrder_) + helper.hp + helper.additiveHp));
}
