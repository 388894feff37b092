/*
 * Supplies battle tests with stages and squads made from the server's own world data. The
 * constructor loads the world and hands the unit and obstacle tables to the shared data manager.
 * After that, stage builds a battle through the game's own loader, and squad computes each
 * member's stats by the server's rules.
 */
#include "tests/support/game/battle/BattleCatalogue.h"

#include "data/DataManager.h"
#include "data/quest/QuestManager.h"
#include "engine/core/Json.h"
#include "server/master/MasterData.h"
#include "server/master/StageBattle.h"
#include "tests/support/TempDir.h"

#include <algorithm>

namespace {

eng::Value received(const server::Json& sent)
{
    // Writing the server's JSON out as text and parsing it again turns it into the engine's value
    // type, the same way as a real answer would arrive.
    return eng::parseJson(sent.dump()).value();
}

} // namespace

BattleCatalogue::BattleCatalogue() : world_(server::World::load(projectRoot() + "content/world"))
{
    const server::Json master = server::masterData(world_);
    for (const char* category : {"unit", "obstacle"})
        dataManager().loadMasterCategory(category, received(master[category]));
}

int BattleCatalogue::busiestStageId() const
{
    const auto busyness = [](const server::Stage& stage) {
        size_t most = 0;
        for (const server::Wave& wave : stage.waves)
            most = std::max(most, wave.enemies.size() + wave.obstacles.size());
        // Pairs compare their first part first, so the fullest single wave decides and enemyHp
        // only breaks ties. A wave of 3 enemies and 2 obstacles counts 5 and beats a wave of 4
        // enemies.
        return std::pair(most, stage.enemyHp);
    };
    return std::max_element(world_.stages.begin(), world_.stages.end(),
                            [&](const auto& a, const auto& b) { return busyness(a) < busyness(b); })
        ->id;
}

QuestBattleData BattleCatalogue::stage(int stageId) const
{
    // A new generator with a fixed seed on each call makes the drops of a stage the same every
    // time, whatever was rolled before.
    server::Random drops(1);
    return QuestManager::loadQuestBattle(received(rollStageBattle(world_, world_.stages.at(stageId), drops).answer));
}

std::vector<UserUnit> BattleCatalogue::squad(const std::vector<Member>& members) const
{
    std::vector<UserUnit> units;
    for (const Member& member : members) {
        const server::UnitKind& kind = world_.units.at(member.unitId);
        UserUnit& unit = units.emplace_back();
        // Ids count from 1 in the squad's order, so the same unit listed twice still gets two
        // different ids.
        unit.userUnitId = static_cast<int>(units.size());
        unit.unitId = kind.id;
        // The level is capped before the stats are computed from it: asking for 99 where the kind
        // ends at 40 gives level 40 and its stats.
        unit.level = std::min(member.level, kind.maxLevel);
        const server::Stats stats = world_.statsAt(kind, unit.level);
        unit.hp = stats.hp;
        unit.attack = stats.attack;
        unit.speed = stats.speed;
    }
    return units;
}
