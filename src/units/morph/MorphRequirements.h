#pragma once

#include "data/item/GameItemData.h"

#include <string>
#include <vector>

/// One thing that a morph consumes.
struct MorphRequirement {
    GameItemData item;
    int quantity = 0;
};

/// What the morph of a kind of unit consumes, by game item id. Where the master data has nothing, the list is empty and
/// the log says what it was wanted for.
std::vector<MorphRequirement> morphRequirementsOf(int unitId, const std::string& purpose);
