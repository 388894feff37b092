/*
 * Ranks the allies offered for a stage, shows them as rows and passes the chosen one on to the
 * squad selection. The list is copied and sorted in `init`, so a row's index is the ally's rank,
 * and the index alone decides which row is gold and which carries the hint. The tutorial flag is
 * shared by the entry, the rows and the choice: while it is set, the screen points at the first
 * row, and choosing an ally ends the guidance.
 */
#include "quest/launch/QuestAllySelect.h"

#include "data/quest/QuestManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "frame/Util.h"
#include "frame/menu/TextBubble.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "quest/launch/QuestSquadSelect.h"
#include "units/widgets/UnitUtil.h"

#include <algorithm>
#include <tuple>

using namespace eng;

namespace {

constexpr int kRecommendedRow = 0;
constexpr int kHintRow = 2;
constexpr float kHintSeconds = 3;
constexpr int kHintLevelLimit = 10;
constexpr int kAbovePanelZ = 10;

// The strip straddles the panel's top edge, its middle 4 below it, so the panel is anchored at
// 0.55 to sit a little lower and the row is made taller. With the strip 25 high the row gains 25 /
// 2 + 4 = 16.5 over the panel, which replaces the 5 that `cellForIndex` gave it.
void markRecommended(Node* row, Node* panel)
{
    auto* strip = panel->add(NineSlice::create("label_backing_gold.png", Size(180, 25)), Anchor::Middle,
                             at(0.5f, 1) - Vec2(0, 4), kAbovePanelZ);
    strip->add(outlinedLabel(Util::LS("RECOMMENDED"), 14), {0.5f, 0.35f}, centred);
    panel->setAnchorPoint({0.5f, 0.55f});
    row->setContentSize(panel->getContentSize() + Size(0, heightOf(strip) / 2 + 4));
}

} // namespace

QuestAllySelect* QuestAllySelect::create(int stageId, const std::vector<QuestAllyData>& allies)
{
    return make<QuestAllySelect>(stageId, allies);
}

Scene* QuestAllySelect::createScene(int stageId, const std::vector<QuestAllyData>& allies)
{
    return sceneOf(create(stageId, allies), Screen::QuestAllySelect);
}

bool QuestAllySelect::init(int stageId, const std::vector<QuestAllyData>& allies)
{
    if (!MenuListScene::init())
        return false;
    stageId_ = stageId;
    allies_ = allies;
    checkTutorialStatus();

    addBackgroundImage("bg.png");
    addSubHeader(Util::LS("ALLY SELECTION"));
    QuestUtil::addStageBackground(this, questManager().getQuestStageById(stageId));
    QuestUtil::addLaunchSpaceShipBackground(this);
    sortQuestAllies();
    return true;
}

void QuestAllySelect::checkTutorialStatus()
{
    inMissionTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Mission);
}

// Sorts in descending order of a tuple, where a later member counts just when the earlier ones
// tie. With equal gacha points, an ally whose HP and attack sum to 900 precedes one with 850, even
// if the second has an advantageous element. The uid is negated so that the lower one comes first,
// which settles ties that the unstable sort would leave open.
void QuestAllySelect::sortQuestAllies()
{
    const auto advantages = questManager().getAdvantageElementsByStageId(stageId_);
    const auto merit = [&advantages](const QuestAllyData& ally) {
        const UserUnit& unit = ally.unit;
        const Element element = unitManager().getUnitInfoByUnitId(unit.unitId).element;
        return std::tuple(ally.gachaPoint, unit.hp + unit.additiveHp + unit.attack + unit.additiveAttack,
                          std::ranges::count(advantages, element) > 0, -ally.uid);
    };
    std::ranges::sort(allies_, std::greater(), merit);
}

// Reads the flag again, since the tutorial may have moved on since `init`. The blocker waits out
// the slide and looks the first row up afresh then, rather than keep a pointer from now.
void QuestAllySelect::onEnter()
{
    checkTutorialStatus();
    MenuListScene::onEnter();
    if (!inMissionTutorial_ || rows.empty())
        return;
    Node* row = rows.front();
    guideAfter(kSlideTime, [this] { showTouchBlocker(true, rows.front().get()); });
    pointAt(row, {0, -heightOf(row)});
}

Node* QuestAllySelect::cellForIndex(int index)
{
    const QuestAllyData& ally = allies_.at(index);
    const bool recommended = index == kRecommendedRow;
    Button* panel =
        UnitUtil::getUnitInfoPanel(ally, ally.gachaPoint, recommended ? ButtonType::PanelGold : ButtonType::Panel);
    // The ally is copied into the callback, so that a tap does not depend on the list's storage.
    onTap(panel, [this, ally] { chooseAlly(ally); });
    auto* row = Node::create(panel->getContentSize() + Size(0, 5));
    row->add(panel, Anchor::Middle, centred);

    if (recommended) {
        markRecommended(row, panel);
        // The list must not scroll away from under the tutorial's pointer.
        panel->getListener()->swallows = inMissionTutorial_;
    } else if (index == kHintRow) {
        panel->add(TextBubble::create(Util::LS("TAP ALLY INFO TO SELECT"), kHintSeconds, kHintLevelLimit),
                   Anchor::Middle, at(0.5f, 1) - Vec2(0, 2), kAbovePanelZ);
    }
    return row;
}

void QuestAllySelect::chooseAlly(const QuestAllyData& ally)
{
    if (inMissionTutorial_)
        endGuidance();
    slideOutAndPush([this, ally] { return QuestSquadSelect::createScene(stageId_, ally); });
}
