// A player's place in the forced tutorial, and the one-off lessons already seen.
#pragma once

#include "server/core/Context.h"

#include <array>

namespace server {

/// The last step that a player completed.
enum class TutorialStep {
    Registered = 1000,
    FirstBattle = 2000,
    Enhancement = 5000,
    Morph = 6000,
    Summon = 7000,
    SquadEdit = 8000,
    FirstMission = 9000,
    Complete = 99999,
};

constexpr int kTutorialStageId = 999100;
constexpr int kLootChanceLesson = 1200;
/// Four pages in battle, and the loot chance on the result screen.
inline constexpr std::array kLessons{100, 200, 300, 400, kLootChanceLesson};

extern const char* const kTutorialSchema;

TutorialStep tutorialStep(const Context& ctx);
/// Records `step` if it is the one that the player has to do next, and otherwise does nothing.
void advanceTutorial(const Context& ctx, TutorialStep step);
/// The "tutorial_step_map" of the user record.
Json tutorialStepMap();

void markLessonSeen(const Context& ctx, int tutorialId);
/// The "triggered_tutorial" list of the user record.
Json lessonTable(const Context& ctx);

} // namespace server
