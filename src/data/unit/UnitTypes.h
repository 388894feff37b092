#pragma once

// The enumerations that describe a unit. Their numbers are the server's, and are stored in saved battles.

#include "data/unit/Element.h"

enum class Group : int {
    None = 0,
    Alien = 1,
    Amp = 2,
    Avian = 3,
    Beast = 4,
    Celestrial = 5,
    Cyborg = 6,
    Human = 7,
    Machine = 8,
    Mariner = 9,
};

enum class Gender : int { None = 0, Male = 1, Female = 2 };

enum class Specialty : int { None = 0, Speed = 1, Power = 2, Combo = 3, Balanced = 4 };

/// A bouncer reflects off enemies and shields; a lancer passes through them.
enum class LaunchType : int { None = 0, Bouncer = 1, Lancer = 2 };

enum class StatType : int { None = 0, Hp = 1, Attack = 2, Speed = 3 };

inline constexpr StatType kAllStats[] = {StatType::Hp, StatType::Attack, StatType::Speed};

/// What a bonus unit gives when it is used as enhancement material.
enum class BonusType : int { None = 0, Exp = 1, BoostHp = 2, BoostAttack = 3, BoostSpeed = 4 };

/// The server's status code of an owned unit. The game only carries it.
enum class UnitStatus : int { None = 0 };

/// Rarities are plain numbers, because they are compared, counted in stars and used in file names.
namespace Rarity {
inline constexpr int Common = 1;
inline constexpr int Uncommon = 2;
inline constexpr int Rare = 3;
inline constexpr int HighRare = 4;
inline constexpr int SuperRare = 5;
inline constexpr int EpicRare = 6;
inline constexpr int Legendary = 7;
} // namespace Rarity
