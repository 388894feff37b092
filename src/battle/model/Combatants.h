// Makes the models that fight, and the obstacles between them, from their records and the unit catalogue.
#pragma once

#include "data/battle/QuestState.h"
#include "data/quest/QuestBattleData.h"
#include "data/unit/UserUnit.h"

PartyUnitModel makePartyUnit(const UserUnit& unit);
/// `index` is the enemy's place in its wave.
EnemyUnitModel makeEnemy(const EnemyData& record, int index);
ShieldModel makeShield(const BattleShieldData& placed);
GyropadModel makeGyropad(const BattleGyropadData& placed);
