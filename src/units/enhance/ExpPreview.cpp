/*
 * Works out how far the experience meter stands within the level reached, and how full to draw it.
 */
#include "units/enhance/ExpPreview.h"

#include <algorithm>

ExpPreview previewExp(int level, int exp, int reachedLevel, int maxLevel, const std::function<int(int)>& needFor)
{
    if (reachedLevel > level && reachedLevel == maxLevel)
        return {needFor(maxLevel), needFor(maxLevel)};
    // Each level passed uses up its need: 250 from level 3 to 5, with needs of 100 and 120, leaves
    // 30 towards level 6.
    while (level < reachedLevel)
        exp -= needFor(++level);
    return {needFor(level + 1), exp};
}

float meterFill(int progress, int need)
{
    constexpr float kNearlyFull = 0.9f;
    // Checking for completion first also avoids dividing by a need of 0. 95 of 100 is drawn as
    // 0.9.
    return progress >= need ? 1 : std::clamp(static_cast<float>(progress) / static_cast<float>(need), 0.f, kNearlyFull);
}
