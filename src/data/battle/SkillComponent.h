#pragma once

#include "data/unit/SkillData.h"

/// One component of a skill, reduced to what the battle needs.
struct SkillComponent {
    ComponentType type = ComponentType::None;
    int level = 0;
    float modifier = 0.0f;

    bool operator==(const SkillComponent&) const = default;
};
