/*
 * Opens a battle without the quest screens and plays it through taps and drags on the running
 * game. `start` pushes the scene that `prepare` makes once the server has granted the attempt.
 * From then on `playToEnd` alternates between `waitForTurn` and `shoot`, and the player's choice
 * is based on the model as it stands at that turn. No battle is stored here: each step looks it up
 * again through `quest`, since it can vanish between two frames.
 */
#include "tests/support/game/BattleSteps.h"

#include "battle/arena/LootGame.h"
#include "battle/hud/QuestHudLayer.h"
#include "data/quest/QuestManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Clock.h"
#include "engine/core/KeyValueStore.h"
#include "frame/popups/IconDialogPopup.h"
#include "frame/widgets/Button.h"

using namespace eng;

namespace {

constexpr int kMostShots = 300;

std::vector<UserUnit> squadWithLentUnit()
{
    std::vector<UserUnit> units;
    for (const int id : unitManager().getSquadByOrder(0).userUnitIds)
        units.push_back(unitManager().getUserUnitById(id));
    // The lent unit goes last, behind the squad's own.
    units.push_back(unitManager().getDummyUserUnitByUnitId(TutorialManager::tutorialQuestHelperUnitId));
    return units;
}

} // namespace

std::function<Scene*()> BattleSteps::prepare(int stageId, const std::function<void(QuestBattleData&)>& adjust)
{
    KeyValueStore::instance().setString(QuestManager::QUEST_CURRENT_MODE, QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO);
    std::optional<ManagerRequest::Status> attempt;
    // The callback writes into a local variable, so this function must not go on before the answer
    // is in.
    questManager().postQuestAttempt(stageId, QuestMode::Solo, [&](ManagerRequest::Status status) { attempt = status; });
    game_.waitUntil("the attempt", [&] { return attempt.has_value(); });
    if (!attempt->ok())
        game_.fail("The attempt was refused: " + attempt->message);

    auto battle = questManager().getQuestBattleByStageId(stageId, {});
    if (!battle.status.ok())
        game_.fail("The battle was refused: " + battle.status.message);
    if (adjust)
        adjust(battle.value);
    // The data is copied into the maker, which may be called long after this returns. The squad is
    // read only when it is called.
    return [stageId, data = battle.value] { return Quest::createScene(stageId, data, squadWithLentUnit(), false, -1); };
}

void BattleSteps::start(int stageId, const std::function<void(QuestBattleData&)>& adjust)
{
    director().pushScene(prepare(stageId, adjust)());
    game_.waitFor<Quest>();
}

Quest* BattleSteps::quest() const
{
    const Scene* scene = director().getRunningScene();
    // Looks in the running scene alone, so a battle beneath another pushed scene counts as not
    // running.
    return scene ? scene->getChildByTag<Quest>(toTag(Screen::Quest)) : nullptr;
}

const QuestModel& BattleSteps::model() const
{
    if (!quest())
        game_.fail("No battle is running");
    return quest()->getModel();
}

bool BattleSteps::isOver() const
{
    return !quest() || quest()->isLost() || quest()->getTurnState() == TurnState::StageEnd;
}

bool BattleSteps::isReadyToShoot() const
{
    // Exactly one turn lock must be held: with none, or with a second one, a drag is not yet
    // tried.
    return quest() && quest()->canAim() && quest()->getTurnLocks().names().size() == 1 && !quest()->getBacking();
}

void BattleSteps::waitUntil(const std::string& what, const std::function<bool()>& condition, float limit)
{
    const double deadline = Clock::monotonic() + limit;
    while (!condition()) {
        if (Clock::monotonic() > deadline)
            game_.fail("Waited in vain for " + what);
        // A frame is stepped here only if neither helper found something to tap. After a tap the
        // condition is checked again first, as the tap may have fulfilled it.
        if (!(closesPages && closeTutorialPage()) && !(collectsLoot && collectLoot()))
            game_.step();
    }
}

bool BattleSteps::waitForTurn()
{
    // This wait must come first: `isOver` is also true without a battle, so the next one would end
    // at once and report a finished battle that had not even opened.
    game_.waitUntil("a battle", [this] { return quest() != nullptr; });
    waitUntil("the player's turn", [this] { return isOver() || isReadyToShoot(); });
    return !isOver();
}

void BattleSteps::aim(Shot shot)
{
    // Compares rather than just arming: a power that is still active from before is tapped off for
    // a shot that does not want it.
    if (shot.superPower != quest()->getSuperPowerActive())
        game_.tap(quest()->getHud()->getSuperButton()->getWorldBoundingBox().centre());
    const Vec2 from = quest()->getArena()->getWorldBoundingBox().centre();
    game_.press(from);
    // In one move: each aim on the way would be computed, and would draw on the chance that a preview relies on.
    game_.moveTo(from + shot.drag(), 0);
    game_.wait(0.1f);
}

void BattleSteps::shoot(Shot shot)
{
    aim(shot);
    game_.release();
}

bool BattleSteps::playToEnd(AutoPlayer player)
{
    for (int shots = 0; waitForTurn(); ++shots) {
        // The count is checked before shooting: 300 shots are allowed, and a 301st turn fails the
        // test.
        if (shots == kMostShots)
            game_.fail("The battle does not end");
        shoot(player.choose(model()));
    }
    return quest() && !quest()->isLost();
}

bool BattleSteps::closeTutorialPage()
{
    if (!quest() || quest()->getTurnState() != TurnState::Paused)
        return false;
    for (const IconDialogPopup* page : game_.all<IconDialogPopup>()) {
        if (page->isOpen() && game_.sees("CLOSE")) {
            game_.tap("CLOSE");
            return true;
        }
    }
    return false;
}

bool BattleSteps::collectLoot()
{
    // Loot is sought only while the mini game holds the turn, so that no stray tap lands on the
    // arena at other times.
    if (!quest() || !quest()->getTurnLocks().holds(TurnLock::MiniGame))
        return false;
    const LootGame* loot = game_.first<LootGame>();
    const auto items = loot ? loot->getItemsInReach() : std::vector<Node*>();
    if (items.empty())
        return false;
    game_.press(items.front()->getWorldPosition());
    game_.release();
    return true;
}
