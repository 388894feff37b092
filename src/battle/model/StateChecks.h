// Checks of a battle state that comes from a file or from another player, to be made before it is adopted.
#pragma once

#include "battle/model/QuestModel.h"

/// Whether the state has four party units, an active one among them, a round of this battle with that wave's numbers
/// of enemies, shields and gyropads, positions that are numbers, and counters that are far from overflowing.
bool fitsBattle(const QuestState& state, const QuestBattleData& battle);

/// Whether another player's turn start or continue fits the battle and is of the round that the model is in now.
bool canAdoptState(const QuestModel& model, const QuestState& state);

/// The same for another player's shot, which must also have a position for every frame of its replay.
bool canAdoptShot(const QuestModel& model, const QuestState& shot);

/// Whether the event is of a known kind and every index in it lies within the state's lists. Others are not shown.
bool isEventInRange(const GameEvent& event, const QuestState& state);
