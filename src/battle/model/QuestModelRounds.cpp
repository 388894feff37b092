/*
 * Sets up the state a round begins with: the wave's enemies, shields and gyropads replace what was
 * there, and the party regains part of its missing health. A resumed round skips both steps,
 * because the loaded state already holds their results. `roundStart` leaves `resuming_` and
 * `newRound` behind for `turnStart`, which reads and clears them, so it has to run before the
 * round's first turn.
 */
#include "battle/model/Combatants.h"
#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"

#include <algorithm>

using namespace rules;

namespace {

/// The share of its missing health that the party regains at the start of a wave, and more of it before a boss.
constexpr float kWaveHeal = 0.2f;
constexpr float kBossHealFactor = 1.3f;
constexpr float kMiniBossHealFactor = 1.15f;

void buildWave(QuestState& state, const BattleData& wave)
{
    state.powerUps.clear();
    state.enemyUnits.clear();
    state.shields.clear();
    state.gyropads.clear();
    for (const EnemyData& record : wave.enemies) {
        // The count before the push is the new enemy's own index, so the first gets 0.
        state.enemyUnits.push_back(makeEnemy(record, countOf(state.enemyUnits)));
        // A negative `parTurns` is not counted by `playerTurn`; a boss raises it to 0 and starts
        // the count, while a count already running is kept.
        if (record.bossType == BossType::Boss)
            state.parTurns = std::max(state.parTurns, 0);
    }
    for (const BattleShieldData& placed : wave.shields)
        state.shields.push_back(makeShield(placed));
    for (const BattleGyropadData& placed : wave.gyropads)
        state.gyropads.push_back(makeGyropad(placed));
    state.turns = 0;
}

// The factors do not multiply: the last boss or mini-boss in the list sets the result.
float healFactor(const BattleData& wave)
{
    float factor = 1.0f;
    for (const EnemyData& record : wave.enemies) {
        if (record.bossType == BossType::Boss)
            factor = kBossHealFactor;
        else if (record.bossType == BossType::MiniBoss)
            factor = kMiniBossHealFactor;
    }
    return factor;
}

void healForWave(QuestState& state, int maxHp, const BattleData& wave)
{
    const auto full = static_cast<float>(maxHp);
    const float missing = 1.0f - static_cast<float>(state.hp) / full;
    // With 500 of 1000 health the missing share is 0.5, so the party regains 100, or 130 before a
    // boss.
    const int heal = truncated(full * missing * kWaveHeal * healFactor(wave));
    // Negative damage adds health. The heal is at most 26% of what is missing, so no cap at
    // `maxHp` is needed.
    state.hp = reduced(state.hp, -heal);
    queueEvent(state, QuestState::kRoundStartFrame, PartyHealed{heal});
}

} // namespace

void QuestModel::roundStart(bool resumed)
{
    // What is still queued here has been shown already.
    state.eventQueue.erase(QuestState::kRoundStartFrame);
    state.eventQueue.erase(QuestState::kTurnStartFrame);

    resuming_ = resumed;
    if (!resumed) {
        buildWave(state, currentWave());
        healForWave(state, maxHp, currentWave());
    }
    // Makes `turnStart` skip the enemies' countdown and the new power-up on the first turn of the
    // wave.
    state.newRound = true;
    state.enemyTurnLast = false;
}
