#pragma once

/// The order of a unit list, and the stat shown under its icons. The numbers are stored in the filter files.
enum class UnitSortKey : int {
    ELEMENT = 0,
    HP = 1,
    ATTACK = 2,
    SPEED = 3,
    LOOT = 4,
    PASSIVE = 5,
    GROUP = 6,
    NEWEST = 7,
    RARITY = 8,
    BUMP = 9,
    ULT_MORPH = 10,
};
