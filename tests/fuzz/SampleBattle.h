// A small battle with one of everything, and a way to go on playing from whatever state it has been given.
#pragma once

#include "battle/model/QuestModel.h"

/// At the player's first turn, with a shot computed into its next state.
const QuestModel& sampleBattle();

/// Ends the turn, lets the enemies act, and computes the next player's guides and shot.
void playOn(QuestModel& model);
