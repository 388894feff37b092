// Where power-ups appear: the arena's edge is cut into eighteen sections, and a new one takes a free section.
#pragma once

#include "data/battle/FieldModels.h"

#include <vector>

eng::Vec2 drawPowerUpPlace(const std::vector<PowerUpModel>& powerUps, eng::Size arena);
