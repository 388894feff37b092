#include "battle/model/PowerUpPlaces.h"

#include "battle/model/Rules.h"
#include "frame/Util.h"

#include <numeric>
#include <string>

using namespace eng;
using namespace rules;

namespace {

constexpr int kMargin = 25;
constexpr int kSectionWidth = 67;
constexpr int kSectionHeight = 62;

// The first section of each edge.
constexpr int kTop = 0;
constexpr int kRight = 4;
constexpr int kBottom = 9;
constexpr int kLeft = 13;
constexpr int kSections = 18;

int sectionOf(Vec2 posn, Size arena)
{
    const int column = (truncated(posn.x) - kMargin) / kSectionWidth;
    const int row = (truncated(posn.y) - kMargin) / kSectionHeight;
    // The exact comparisons hold because `drawPowerUpPlace` sets these coordinates with the same
    // expressions.
    if (posn.y == arena.height - kMargin)
        return kTop + column;
    if (posn.x == arena.width - kMargin)
        return kRight + row;
    if (posn.y == kMargin)
        return kBottom + column;
    return kLeft + row;
}

int drawSection(const std::vector<PowerUpModel>& powerUps, Size arena)
{
    std::vector<int> free(kSections);
    std::iota(free.begin(), free.end(), 0);
    for (const PowerUpModel& powerUp : powerUps)
        std::erase(free, sectionOf(powerUp.posn, arena));

    // Drawn even when it is not needed. Moving it into the branch would change how many random
    // numbers are used up, and so all later draws.
    const int anySection = randomBelow(kSections);
    if (free.empty())
        return anySection;
    const int rank = randomBelow(countOf(free));
    Util::log("random section index : " + std::to_string(rank));
    return free[rank];
}

} // namespace

Vec2 drawPowerUpPlace(const std::vector<PowerUpModel>& powerUps, Size arena)
{
    const int section = drawSection(powerUps, arena);
    // The jitter runs from -4 to 5, well within half a section. Section 5 is the second on the
    // right edge: 25 + 62 + 31 gives y = 118 before the jitter, and `sectionOf` turns that back
    // into 5.
    const int jitter = randomBelow(10) - 4;
    const auto along = [&](int first, int length) {
        return kMargin + length * (section - first) + length / 2 + jitter;
    };

    if (section < kRight)
        return {along(kTop, kSectionWidth), arena.height - kMargin};
    if (section < kBottom)
        return {arena.width - kMargin, along(kRight, kSectionHeight)};
    if (section < kLeft)
        return {along(kBottom, kSectionWidth), kMargin};
    return {kMargin, along(kLeft, kSectionHeight)};
}
