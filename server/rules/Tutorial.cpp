/*
 * Leads a player through a fixed chain of steps, of which the players row holds the last one
 * completed, and notes the lessons seen in a table of their own. Both the check on progress and
 * the step map for the client follow from kSteps, so they agree on the order.
 */
#include "server/rules/Tutorial.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

// Must stay in ascending order, because stepAfter searches it by bisection. A new step has to be
// added here as well as to the enum.
constexpr std::array kSteps{TutorialStep::Registered,   TutorialStep::FirstBattle, TutorialStep::Enhancement,
                            TutorialStep::Morph,        TutorialStep::Summon,      TutorialStep::SquadEdit,
                            TutorialStep::FirstMission, TutorialStep::Complete};

// Finds the first listed step above the given one: 2000 leads to 5000. Complete is its own
// successor.
TutorialStep stepAfter(TutorialStep step)
{
    const auto next = std::ranges::upper_bound(kSteps, step);
    return next == kSteps.end() ? TutorialStep::Complete : *next;
}

} // namespace

const char* const kTutorialSchema = R"(
    CREATE TABLE IF NOT EXISTS seen_lessons (
        uid INTEGER NOT NULL REFERENCES players,
        tutorial_id INTEGER NOT NULL,
        PRIMARY KEY (uid, tutorial_id)
    ) WITHOUT ROWID;
)";

TutorialStep tutorialStep(const Context& ctx)
{
    return TutorialStep{ctx.db.value("SELECT tutorial_step FROM players WHERE uid = ?", {ctx.uid}).asInt()};
}

void advanceTutorial(const Context& ctx, TutorialStep step)
{
    // At FirstBattle only Enhancement is accepted; a repeat of FirstBattle or a leap to Summon
    // changes nothing.
    if (stepAfter(tutorialStep(ctx)) == step)
        ctx.db.run("UPDATE players SET tutorial_step = ? WHERE uid = ?", {step, ctx.uid});
}

Json tutorialStepMap()
{
    Json map;
    for (const TutorialStep step : kSteps) {
        map.set(std::to_string(static_cast<int>(step)),
                Json::object({{"completed_step", step}, {"next_step", stepAfter(step)}}));
    }
    return map;
}

void markLessonSeen(const Context& ctx, int tutorialId)
{
    require(std::ranges::count(kLessons, tutorialId) > 0, "There is no such tutorial.");
    // Seeing a lesson again leaves the existing row alone.
    ctx.db.run("INSERT OR IGNORE INTO seen_lessons VALUES (?, ?)", {ctx.uid, tutorialId});
}

Json lessonTable(const Context& ctx)
{
    return ctx.db.rows("SELECT uid, tutorial_id FROM seen_lessons WHERE uid = ?", {ctx.uid});
}

} // namespace server
