#include "battle/model/PowerUpPlaces.h"

#include "battle/model/Rules.h"
#include "frame/Util.h"

#include <numeric>
#include <string>

using namespace eng;
using namespace rules;

namespace {

constexpr int MARGIN = 25;
constexpr int SECTION_WIDTH = 67;
constexpr int SECTION_HEIGHT = 62;

// The first section of each edge.
constexpr int TOP = 0;
constexpr int RIGHT = 4;
constexpr int BOTTOM = 9;
constexpr int LEFT = 13;
constexpr int SECTIONS = 18;

int sectionOf(Vec2 posn, Size arena)
{
    const int column = (truncated(posn.x) - MARGIN) / SECTION_WIDTH;
    const int row = (truncated(posn.y) - MARGIN) / SECTION_HEIGHT;
    if (posn.y == arena.height - MARGIN)
        return TOP + column;
    if (posn.x == arena.width - MARGIN)
        return RIGHT + row;
    if (posn.y == MARGIN)
        return BOTTOM + column;
    return LEFT + row;
}

int drawSection(const std::vector<PowerUpModel>& powerUps, Size arena)
{
    std::vector<int> free(SECTIONS);
    std::iota(free.begin(), free.end(), 0);
    for (const PowerUpModel& powerUp : powerUps)
        std::erase(free, sectionOf(powerUp.posn, arena));

    const int anySection = randomBelow(SECTIONS);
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
    const int jitter = randomBelow(10) - 4;
    const auto along = [&](int first, int length) { return MARGIN + length * (section - first) + length / 2 + jitter; };

    if (section < RIGHT)
        return {along(TOP, SECTION_WIDTH), arena.height - MARGIN};
    if (section < BOTTOM)
        return {arena.width - MARGIN, along(RIGHT, SECTION_HEIGHT)};
    if (section < LEFT)
        return {along(BOTTOM, SECTION_WIDTH), MARGIN};
    return {MARGIN, along(LEFT, SECTION_HEIGHT)};
}
