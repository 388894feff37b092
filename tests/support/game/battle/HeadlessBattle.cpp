/*
 * Takes a QuestModel through its waves and keeps a running Result. The constructor and play() both
 * stop where a shot is due or the battle is over, so play() can follow play() while isOver() is
 * false. In between, startWave() sets up a wave's circles, and runToPlayerTurn() lets the enemies
 * attack for as long as an attack is due.
 */
#include "tests/support/game/battle/HeadlessBattle.h"

#include "battle/model/Arena.h"
#include "battle/model/Rules.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Clock.h"

#include <algorithm>

namespace {

// The circles that the scene takes from its nodes. Every unit's circle is centred on its picture.
constexpr float kBallRadius = 16.0f;
constexpr float kPointsPerRecordRadius = 0.45f;

struct Circles {
    std::vector<eng::Vec2> posns;
    std::vector<float> radii;

    template <class Placement>
    void add(const Placement& place, int recordRadius, float scale = 1)
    {
        posns.push_back(kArenaSize.at(place.posX, place.posY));
        // A record radius of 40 at scale 1.5 gives 40 * 1.5 * 0.45 = 27 points.
        radii.push_back(static_cast<float>(recordRadius) * scale * kPointsPerRecordRadius);
    }
};

} // namespace

HeadlessBattle::HeadlessBattle(const QuestBattleData& stage, const std::vector<UserUnit>& squad, long seed)
{
    // Comes before the model is built, so that building it and starting the first wave already run
    // under the fixed seed.
    eng::Clock::fixRandomSeed(seed);
    model_ = QuestModel(stage, squad);
    model_.loadCollisionData(drawPartyPositions(kArenaSize, false), std::vector(squad.size(), kBallRadius), kArenaSize);
    startWave();
    runToPlayerTurn();
}

void HeadlessBattle::play(Shot shot)
{
    FixedAim aim(shot);
    model_.loadPath(&aim);
    model_.loadNext();
    model_.playerTurnEnd();
    ++result_.shots;
    result_.parTurns = model_.state.parTurns;

    if (rules::anyEnemyAlive(model_.state)) {
        model_.updateGyropadTurn();
    } else if (model_.isFinalRound()) {
        // Returns before runToPlayerTurn(), so no enemy turn follows the winning shot and
        // lowestHealth stays as it was.
        result_.won = true;
        return;
    } else {
        model_.roundEnd();
        startWave();
    }
    runToPlayerTurn();
    model_.playerTurn();
}

HeadlessBattle::Result HeadlessBattle::playOut(AutoPlayer player)
{
    while (!isOver())
        play(player.choose(model_));
    return result_;
}

void HeadlessBattle::startWave()
{
    model_.roundStart(false);
    Circles enemies, shields, pads;
    for (const EnemyData& enemy : model_.currentWave().enemies)
        enemies.add(enemy, unitManager().getUnitInfoByUnitId(enemy.unitId).collisionRadius, enemy.imgScale);
    for (const BattleShieldData& placed : model_.getCurrentShieldData())
        shields.add(placed.battleObstacle, placed.shield.collisionRadius);
    for (const BattleGyropadData& placed : model_.getCurrentGyropadData())
        pads.add(placed.battleObstacle, placed.pad.collisionRadius);

    model_.loadEnemyCollisionData(enemies.posns, enemies.radii);
    model_.loadShieldCollisionData(shields.posns, shields.radii);
    model_.loadGyropadCollisionData(pads.posns, pads.radii);
    for (int index = 0; index < QuestModel::kPartySize; ++index)
        model_.setClearPosn(index);
}

void HeadlessBattle::runToPlayerTurn()
{
    model_.turnStart();
    while (model_.isEnemyAttackDue()) {
        model_.enemyTurn();
        model_.loadNext();
        // Health below zero counts as zero: -30 of 200 gives 0, not -0.15. The casts keep 50 of
        // 200 at 0.25, where whole numbers would give 0.
        const float health = static_cast<float>(std::max(model_.state.hp, 0)) / static_cast<float>(model_.maxHp);
        result_.lowestHealth = std::min(result_.lowestHealth, health);
        if (isOver())
            return;
        model_.updateGyropadTurn();
        model_.turnStart();
    }
}
