// The size of the arena, and where the party starts in it.
#pragma once

#include "engine/core/Geometry.h"

#include <vector>

inline constexpr eng::Size kArenaSize{320, 360};

/// Four places along the bottom, scattered with lrand48. The tutorial's first unit stands at a fixed height.
std::vector<eng::Vec2> drawPartyPositions(eng::Size arena, bool tutorial);
