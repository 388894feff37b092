#include "battle/model/Arena.h"

#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"

namespace {

// As fractions of the arena.
constexpr eng::Vec2 kFirstPlace{0.15f, 0.15f};
constexpr float kSpacing = 0.25f;
constexpr float kTutorialHeight = 0.2f;

/// A fraction of less than the given percentage, to either side.
float drawScatter(int percent)
{
    const int sign = rules::randomBelow(2) == 1 ? -1 : 1;
    return static_cast<float>(sign * rules::randomBelow(percent)) / 100.0f;
}

} // namespace

std::vector<eng::Vec2> drawPartyPositions(eng::Size arena, bool tutorial)
{
    std::vector<eng::Vec2> posns;
    for (int index = 0; index < QuestModel::kPartySize; ++index) {
        const float x = kFirstPlace.x + kSpacing * static_cast<float>(index) + drawScatter(5);
        const float y = kFirstPlace.y + drawScatter(10);
        posns.push_back(arena.at(x, tutorial && index == 0 ? kTutorialHeight : y));
    }
    return posns;
}
