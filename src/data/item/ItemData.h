#pragma once

#include <string>

/// A morph material.
struct ItemData {
    int id = -1;
    std::string name;
    std::string description;
    std::string img;
    int type = 0; ///< The tier, 1 to 4.

    /// The upper two tiers have larger pictures.
    bool isSmall() const { return type == 1 || type == 2; }
    bool isLarge() const { return type == 3 || type == 4; }
};

/// How many of an item the player has.
struct UserItemData {
    int itemId = -1;
    int uid = 0;
    int userItemId = 0;
    int quantity = 0;
};

/// `requirement` of the base material combine into one of the next.
struct MorphUpgradePath {
    int baseMaterialId = -1;
    int nextMaterialId = 0;
    int requirement = 0;
};
