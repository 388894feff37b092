// A real battle with hand-made waves, brought to the player's first turn. There it waits for a shot that never comes,
// so a test can work its nodes and watch the turn locks.
#pragma once

#include "battle/Quest.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/nodes/EnemyUnit.h"
#include "data/unit/UnitManager.h"
#include "tests/support/game/Journey.h"

#include <gmock/gmock.h>

class StagedBattle : public Journey {
public:
    static constexpr int kEnemyHp = 1000;

    static EnemyData enemy(float x, BossType bossType = BossType::None)
    {
        constexpr int kSporecap = 24;
        constexpr int kSpines = 403;
        return {.unitId = kSporecap,
                .attack = 100,
                .hp = kEnemyHp,
                .imgScale = bossType == BossType::None ? 0.28f : 0.55f,
                .posX = x,
                .posY = 0.7f,
                .bossType = bossType,
                .attacks = {{kSpines, 0.85f, 0.85f, 3}},
                .rewards = {},
                .minigameRewards = {}};
    }

    /// The same enemies make up each of the waves.
    explicit StagedBattle(const std::vector<EnemyData>& enemies = {enemy(0.5f)}, std::size_t waves = 1)
    {
        QuestBattleData data;
        data.stage.stageId = 101;
        data.stage.mapId = 1;
        data.stage.imgBg = "arena_verdane.png";
        data.stage.imgBorder = "wall_verdane.png";
        data.battles.resize(waves);
        for (BattleData& wave : data.battles)
            wave.enemies = enemies;

        startAt([&] { return Quest::createScene(data.stage.stageId, data, squad(), false, 0); });
        quest = waitFor<Quest>();
        hud = quest->getHud();
        arena = quest->getArena();
        waitUntil("the first turn", [this] { return quest->getTurnState() == TurnState::PlayerTurn; });
        wait(3);
    }

    /// Those that are held besides the wait for the shot.
    std::vector<std::string> locks() const
    {
        std::vector<std::string> names = quest->getTurnLocks().names();
        std::erase(names, TurnLock::Input);
        return names;
    }

    void waitForLocks(float limit)
    {
        waitUntil(
            "every lock to be released", [this] { return locks().empty(); }, limit);
    }

    Quest* quest = nullptr;
    QuestHudLayer* hud = nullptr;
    eng::Node* arena = nullptr;

private:
    static std::vector<UserUnit> squad()
    {
        std::vector<UserUnit> units;
        for (const int unitId : {2, 4, 14, 24}) {
            UserUnit unit = unitManager().getUserUnits().front();
            unit.unitId = unitId;
            unit.hp = 250;
            unit.additiveHp = 0;
            units.push_back(unit);
        }
        return units;
    }
};
