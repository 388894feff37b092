// Which effect a skill component gives, and looking for one on a unit.
#pragma once

#include "data/battle/Effect.h"
#include "data/unit/SkillData.h"

#include <vector>

/// `None` for a component that gives no effect.
EffectType effectTypeForComponentType(ComponentType type);

bool hasEffect(const std::vector<Effect>& effects, EffectType type);
