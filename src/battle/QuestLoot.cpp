/*
 * Handles the fall of an enemy and the loot it leaves. Rewards go straight to the HUD, or into a
 * minigame in the arena whose catches are kept for the report at the end of the battle. Turn locks
 * keep the turn from moving on while this happens, and a minigame that cannot start yet tries
 * again until the shot is running and no other minigame is.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/arena/HitCounter.h"
#include "battle/arena/LootGame.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/nodes/EnemyUnit.h"
#include "battle/nodes/Shield.h"
#include "frame/widgets/Button.h"

#include <algorithm>

using namespace eng;

namespace {

// Seconds between two attempts to start.
constexpr float kMinigameRetryDelay = 1;

} // namespace

void Quest::enemyDied(EnemyUnit* enemy)
{
    // The position in the list is also the enemy's index in the state, so a node that is not
    // listed has no model to read.
    const auto listed = std::ranges::find(enemyNodes_, enemy, &Ref<EnemyUnit>::get);
    if (listed == enemyNodes_.end())
        return;
    incTurnLock(TurnLock::EnemyDied);
    const EnemyUnitModel& fallen = model_.state.enemyUnits[listed - enemyNodes_.begin()];

    if (fallen.boss && weakSpotTarget_)
        weakSpotTarget_->setVisible(false);
    // The final boss takes the whole wave down with it; a boss of an earlier round is merely
    // announced as fleeing.
    if (fallen.bossType == BossType::Boss && isFinalRound())
        std::ranges::for_each(enemyNodes_, [](EnemyUnit* node) { node->die(); });
    else if (fallen.bossType == BossType::Boss)
        playTextLWF(TextLWF::BossIsFleeing);

    // Plain rewards are given when the enemy has no minigame or falls during one. Otherwise the
    // minigame takes their place.
    if (fallen.minigameRewards.empty() || minigameRunning_) {
        for (const EnemyRewardData& reward : fallen.rewards)
            hud_->gotReward(reward, enemy->getWorldPosition(), true);
    } else {
        minigame(enemy->getWorldPosition(), fallen.minigameRewards);
    }
    decTurnLock(TurnLock::EnemyDied);

    // Nodes and state share the same order here too. Shields whose hp has run out are removed
    // along with the enemy.
    for (std::size_t i = 0; i < shieldNodes_.size(); ++i)
        if (model_.state.shields[i].hp < 1)
            shieldNodes_[i]->die();
}

void Quest::minigame(Vec2 worldPosition, std::vector<EnemyRewardData> rewards)
{
    if (state_ != TurnState::PlayerActive || minigameRunning_) {
        // A shot that is only paused must not end before its loot has been thrown: it may be the battle's last.
        const bool holdsShot = (state_ == TurnState::Paused ? stateBeforePause_ : state_) == TurnState::PlayerActive;
        if (holdsShot)
            incTurnLock(TurnLock::MiniGame);
        // The copied flag makes the release match what was taken, even if the state has changed
        // meanwhile. Release and new attempt share one callback, so no update can slip between
        // them and end the turn.
        after(kMinigameRetryDelay, [=, this] {
            if (holdsShot)
                decTurnLock(TurnLock::MiniGame);
            minigame(worldPosition, rewards);
        });
        return;
    }

    hud_->getMenuButton()->setActive(false);
    hitCounter_->setDimmed(true);
    minigameRunning_ = true;
    // Released by endMinigame, so the turn waits until the game reports its end.
    incTurnLock(TurnLock::MiniGame);

    auto* game = LootGame::create(arena_, arena_->convertToNodeSpace(worldPosition), rewards);
    game->onCollected = [this](const EnemyRewardData& reward, Vec2 itemPosition) {
        // Kept for sendComplete, which adds these up per item.
        minigameRewards_.push_back(reward);
        hud_->gotReward(reward, itemPosition, false);
    };
    game->onEnded = [this] { endMinigame(); };
}

void Quest::endMinigame()
{
    minigameRunning_ = false;
    decTurnLock(TurnLock::MiniGame);
    // After the final boss the counter stays dimmed.
    if (!finalBossDown_)
        hitCounter_->setDimmed(false);
}
