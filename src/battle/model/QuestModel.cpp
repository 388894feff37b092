/*
 * Sets a battle up and answers questions about it. The constructor turns the squad into party
 * units and adds up their health. The event bonuses come from the quest manager through
 * `setupEventUnitMap`; until that has run, `getAttackBonusForEventUnit` finds no pair and gives
 * 1.0.
 */
#include "battle/model/QuestModel.h"

#include "battle/model/Combatants.h"
#include "battle/model/Rules.h"
#include "data/quest/QuestManager.h"
#include "engine/core/Clock.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace rules;

namespace {

auto findPair(auto& eventUnits, int partyUnitId, int enemyUnitId)
{
    return std::ranges::find_if(eventUnits, [&](const EventUnitData& entry) {
        return entry.eventUnitId == partyUnitId && entry.targetUnitId == enemyUnitId;
    });
}

} // namespace

QuestModel::QuestModel(QuestBattleData data, std::vector<UserUnit> squad)
    : battleData(std::move(data)), units(std::move(squad))
{
    // The seed is process-wide: a new battle restarts the sequence for any other model too.
    srand48(eng::Clock::randomSeed());
    state.parTurns = -1;
    for (const UserUnit& unit : units) {
        state.partyUnits.push_back(makePartyUnit(unit));
        maxHp += state.partyUnits.back().hp;
    }
    state.hp = maxHp;
}

int QuestModel::generateObjectID()
{
    static int lastID = 0;
    return ++lastID;
}

void QuestModel::setupEventUnitMap()
{
    eventUnits.clear();
    for (const auto& [mapId, entries] : questManager().getEventUnitsByMap()) {
        if (questManager().getActiveQuestEvent(mapId).eventId == -1)
            continue;
        for (const EventUnitData& entry : entries) {
            // The same pair can occur under several maps. The bonuses do not add up: 150 and 200
            // leave one entry with 200.
            const auto known = findPair(eventUnits, entry.eventUnitId, entry.targetUnitId);
            if (known == eventUnits.end())
                eventUnits.push_back(entry);
            else
                known->multiplier = std::max(known->multiplier, entry.multiplier);
        }
    }
}

float QuestModel::getAttackBonusForEventUnit(int partyUnitId, int enemyUnitId) const
{
    const auto entry = findPair(eventUnits, partyUnitId, enemyUnitId);
    // The multiplier is a percentage, so 150 gives 1.5.
    return entry == eventUnits.end() ? 1.0f : static_cast<float>(entry->multiplier) / 100.0f;
}

bool QuestModel::isPlayable() const
{
    return countOf(units) == kPartySize && countOf(state.partyUnits) == kPartySize && !battleData.battles.empty();
}

bool QuestModel::isFinalRound() const
{
    // Rounds count from 0: of three waves, round 2 is the last.
    return state.round + 1 >= countOf(battleData.battles);
}

bool QuestModel::isEnemyAttackDue() const
{
    return std::ranges::any_of(state.enemyUnits, [](const EnemyUnitModel& enemy) {
        // An enemy has a countdown for each of its attacks, and one that has run out is enough.
        return isAlive(enemy) && std::ranges::any_of(enemy.powerTurns, [](int turns) { return turns <= 0; });
    });
}

const PartyUnitModel& QuestModel::activeUnit() const
{
    return state.partyUnits.at(state.activeUnit);
}

const BattleData& QuestModel::currentWave() const
{
    return battleData.battles.at(state.round);
}
