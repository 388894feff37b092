#pragma once

/// The kinds of power-up. `None` is the result of a spawn that produced nothing.
enum class PowerUpType : int { Medpack = 0, SpeedBoost = 1, Time = 2, AimGuide = 3, AttackUp = 4, None = 5 };
