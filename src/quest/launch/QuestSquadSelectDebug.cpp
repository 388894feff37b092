// The developers' short cut from the squad screen straight to a stage's results.
#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "quest/launch/QuestSquadSelect.h"
#include "quest/result/QuestResult.h"

using namespace eng;

namespace {

constexpr int kSpeedClearTurns = 5;

/// Quantities by game item id; an item that is met again keeps its first quantity.
std::map<int, int> miniGameItemsOf(const QuestBattleData& battle)
{
    // Walks the waves, their enemies and the rewards of each. `emplace` leaves an existing key
    // alone: item 7 with quantity 2, met again with 3, stays at 2.
    std::map<int, int> items;
    for (const BattleData& wave : battle.battles) {
        for (const EnemyData& enemy : wave.enemies) {
            for (const EnemyRewardData& reward : enemy.minigameRewards)
                items.emplace(reward.gameItemId, reward.quantity);
        }
    }
    Util::log(format("-------- mini_game reward: %zu", items.size()), false);
    return items;
}

// Compares each unit's owner with the player. Of a mission squad, whose other units come from the
// player's own collection, this leaves the ally's for the results.
std::vector<UserUnit> unitsOfOtherPlayers(const std::vector<UserUnit>& squad)
{
    std::vector<UserUnit> units;
    for (const UserUnit& unit : squad) {
        if (unit.uid != userManager().getUserData().uid)
            UnitManager::updateUserUnits(units, unit);
    }
    return units;
}

} // namespace

// The member is set before `updateMissionButton`, which passes over a missing debug button and
// gives this one its tap handler and opacity. That call also uses the mission button, so `init`
// must have run first.
Button* QuestSquadSelect::createDebugQuestRewardButton()
{
    debugButton_ = textButton(ButtonType::Confirm, "Debug: Reward", {70, 20});
    debugButton_->getLabel()->setFontSize(8);
    debugButton_->setCascadeOpacity(true);
    updateMissionButton();
    return debugButton_;
}

// Room and energy are checked at the tap, not when the handler is made. If they fail, the check
// itself has opened a popup and nothing more happens; otherwise the attempt is handed on as what
// follows the launch.
BaseScene::Callback QuestSquadSelect::getDebugMissionLaunchFunc()
{
    return [this] {
        if (hasRoomAndEnergy())
            playLaunchThen([this] { submitDebugAttempt(); });
    };
}

// Two requests run in turn: the attempt is posted first, and the battle is fetched once that has
// succeeded. A failure of either ends the chain in `failLaunch`. The callbacks are written in
// reverse, since `onAttempt` takes a copy of `onBattle`.
void QuestSquadSelect::submitDebugAttempt()
{
    const auto onBattle = [this](const ManagerRequest::Data<QuestBattleData>& battle) {
        if (!battle.status.ok())
            return failLaunch("Quest Attempt", battle.status.message);
        completeUnplayed(battle.value);
    };
    const auto onAttempt = [this, onBattle](const ManagerRequest::Status& status) {
        if (!status.ok())
            return failLaunch("Quest Attempt", status.message);
        questManager().getQuestBattleByStageId(stageId_, {}, whileAlive(this, onBattle));
    };
    showLoading(true, true);
    questManager().postQuestAttempt(stageId_, QuestMode::Solo, whileAlive(this, onAttempt));
}

// Reports the stage as completed with the units now shown, the ally's included. Of the battle,
// just the minigame rewards are used. The squad is copied into the callback, so that the results
// name the units that were reported, whatever the carousel shows when the answer comes.
void QuestSquadSelect::completeUnplayed(const QuestBattleData& battle)
{
    const std::vector<UserUnit> squad = getMissionSquad();
    std::vector<int> userUnitIds;
    for (const UserUnit& unit : squad)
        userUnitIds.push_back(unit.userUnitId);

    const auto onComplete = [this, squad](const ManagerRequest::Data<QuestCompleteRewardData>& answer) {
        if (!answer.status.ok())
            return failLaunch("Quest Complete", answer.status.message);
        // The way back from the results goes by the mode played.
        KeyValueStore::instance().setString(QuestManager::QUEST_CURRENT_MODE,
                                            QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO);
        const QuestCompleteRewardData& won = answer.value;
        // Replaces this screen instead of pushing the results on top, so the launch screen is not
        // left beneath them.
        director().replaceScene(QuestResult::createScene(stageId_, won.completeRewards, won.speedClearRewards,
                                                         won.lootUnits, won.initialCompleteRewards, won.allRewards,
                                                         won.allyRewards, unitsOfOtherPlayers(squad)));
    };
    questManager().postQuestComplete(stageId_, QuestMode::Solo, miniGameItemsOf(battle), kSpeedClearTurns, userUnitIds,
                                     whileAlive(this, onComplete));
}
