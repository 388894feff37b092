// The lines that show where a shot will go, as far as its second bounce.
#pragma once

#include "data/battle/QuestState.h"

#include <vector>

/// The unit's position, then the place of each bounce.
using AimGuide = std::vector<eng::Vec2>;

/// The active unit's guides for every aim from 0 to 360 degrees, indexed by the aim.
std::vector<AimGuide> computeAimGuides(const QuestState& state, eng::Size arena);
