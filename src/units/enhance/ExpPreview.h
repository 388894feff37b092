// The arithmetic behind the experience meter of an enhancement.
#pragma once

#include <functional>

/// Where the meter stands: `progress` of the `need` for one level.
struct ExpPreview {
    int need = 0;
    int progress = 0;

    bool operator==(const ExpPreview&) const = default;
};

/// The meter of a unit that holds `exp` since the start of `level` and reaches a level with it. `needFor` gives the
/// experience between a level and the one below.
ExpPreview previewExp(int level, int exp, int reachedLevel, int maxLevel, const std::function<int(int)>& needFor);

/// From 0 to 1. The meter looks full only when the level is really complete.
float meterFill(int progress, int need);
