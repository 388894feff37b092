/*
 * Counts attempts and clears by player, stage and mode, and decides from them what may be played.
 * Ordinary maps open in a chain: the maps named in unlockedBy must be cleared, and then the stages
 * open in list order. Event maps go by the weekday or by an unlock bought with Prism. That a stage
 * is open is never stored: requireStageOpen works it out on each call from the progress rows, the
 * purchase time and the clock.
 */
#include "server/rules/StageProgress.h"

#include "server/api/Services.h"
#include "server/rules/Goals.h"
#include "server/rules/Tutorial.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kSocketTestStageId = 1100;

// Only the time of purchase is stored. If unlocks last 3600 seconds, one bought at 10000 holds
// through 13599 and has lapsed at 13600. A change to the rule therefore also affects unlocks
// already bought.
bool isBoughtOpen(const Context& ctx, int type)
{
    return ctx.db.exists("SELECT 1 FROM event_unlocks WHERE uid = ? AND type = ? AND bought > ?",
                         {ctx.uid, type, ctx.now - ctx.world.rules.eventUnlockSeconds});
}

bool isEventOn(const Context& ctx, const MapEvent& event)
{
    // Event days are numbered onward from everyDay, so today's weekday is shifted in the same way
    // before the comparison.
    const int today = MapEvent::everyDay + weekday(ctx.now);
    return event.dayOfWeek == MapEvent::everyDay || event.dayOfWeek == today || isBoughtOpen(ctx, event.type);
}

/// The first stage that still bars the way through the map; 0 once the map counts as cleared.
int firstBarrier(const World& world, const Map& map, const std::set<int>& cleared)
{
    // On an ordinary map an uncleared co-op stage bars nobody; on an event map any uncleared stage
    // does. With stage 1 cleared, 2 co-op only and 3 solo, both uncleared, the barrier of an
    // ordinary map is 3.
    const auto barrier = std::ranges::find_if(map.stageIds, [&](int id) {
        return !cleared.contains(id) && (map.event || world.stages.at(id).mode == PlayMode::Solo);
    });
    return barrier == map.stageIds.end() ? 0 : *barrier;
}

bool isReached(const World& world, const Map& map, const Stage& stage, const std::set<int>& cleared)
{
    const auto isMapCleared = [&](int id) {
        // A hidden map waits for one that does not exist.
        const Map* earlier = world.maps.find(id);
        return earlier && firstBarrier(world, *earlier, cleared) == 0;
    };
    // Gives the end of the list for an id that is not on the map. A cleared map's barrier of 0
    // thus lies behind the last stage and leaves all of them open. With stages 11, 12 and 13 and
    // only 11 cleared, the barrier is 12, so 13 stays shut.
    const auto place = [&](int id) { return std::ranges::find(map.stageIds, id); };
    return std::ranges::all_of(map.unlockedBy, isMapCleared) &&
           (cleared.contains(stage.id) || place(stage.id) <= place(firstBarrier(world, map, cleared)));
}

} // namespace

// With the mode in the key, solo and co-op results for a stage are counted apart. Event unlocks
// keep one row for each type, holding the latest purchase.
const char* const kStageProgressSchema = R"(
    CREATE TABLE IF NOT EXISTS stage_progress (
        uid INTEGER NOT NULL REFERENCES players,
        stage_id INTEGER NOT NULL,
        mode INTEGER NOT NULL,
        attempts INTEGER NOT NULL,
        clears INTEGER NOT NULL,
        PRIMARY KEY (uid, stage_id, mode)
    ) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS event_unlocks (
        uid INTEGER NOT NULL REFERENCES players,
        type INTEGER NOT NULL,
        bought INTEGER NOT NULL,
        PRIMARY KEY (uid, type)
    ) WITHOUT ROWID;
)";

const Stage& requestedStage(const Context& ctx)
{
    return required(ctx.world.stages.find(ctx.params.integer("stage_id")), "There is no such mission.");
}

void recordAttempt(const Context& ctx, int stageId, PlayMode mode)
{
    ctx.db.run("INSERT INTO stage_progress VALUES (?, ?, ?, 1, 0) ON CONFLICT DO UPDATE SET attempts = attempts + 1",
               {ctx.uid, stageId, mode});
}

void recordClear(const Context& ctx, int stageId, PlayMode mode)
{
    // A clear with no attempt on record starts the row at one of each; otherwise recordAttempt has
    // counted the try and only the clears grow.
    ctx.db.run("INSERT INTO stage_progress VALUES (?, ?, ?, 1, 1) ON CONFLICT DO UPDATE SET clears = clears + 1",
               {ctx.uid, stageId, mode});
    // The training stage is left out of the clear counts, but the stage goals are still checked,
    // once the new clear is stored.
    if (stageId != kTutorialStageId)
        addGoalProgress(ctx, mode == PlayMode::Solo ? GoalTrigger::SoloClears : GoalTrigger::CoopClears);
    checkStageGoals(ctx);
}

// Bought event unlocks are kept.
void resetStageProgress(const Context& ctx)
{
    ctx.db.run("DELETE FROM stage_progress WHERE uid = ?", {ctx.uid});
}

std::set<int> clearedStages(const Context& ctx, std::optional<PlayMode> mode)
{
    std::set<int> stageIds;
    for (const Json& row :
         ctx.db.rows("SELECT stage_id, mode FROM stage_progress WHERE uid = ? AND clears > 0", {ctx.uid})) {
        // A stage cleared in both modes has two rows, which the set folds into one id.
        if (!mode || row["mode"] == *mode)
            stageIds.insert(row["stage_id"].asInt());
    }
    return stageIds;
}

void requireStageOpen(const Context& ctx, const Stage& stage, PlayMode mode)
{
    // The training stage is decided here alone and never reaches the map rules. It is solo only,
    // and shuts as soon as the first step after registration is recorded.
    if (stage.id == kTutorialStageId) {
        return require(mode == PlayMode::Solo && tutorialStep(ctx) == TutorialStep::Registered,
                       "You have already finished your training.");
    }
    if (stage.id == kSocketTestStageId && mode == PlayMode::Coop && ctx.services.debug)
        return;

    const Map& map = ctx.world.maps.at(stage.mapId);
    // Holds clears from either mode, so a stage that cannot be repeated is used up for solo play
    // by a co-op clear as well.
    const std::set<int> cleared = clearedStages(ctx);
    // The limit runs one way: a solo stage may also be played in co-op.
    require(mode == PlayMode::Coop || stage.mode == PlayMode::Solo, "This mission is for co-op play only.");
    require(stage.repeatable || !cleared.contains(stage.id), "This mission can be cleared only once.");
    if (map.event)
        require(isEventOn(ctx, *map.event), "This mission is not on today.");
    else
        require(isReached(ctx.world, map, stage, cleared), "You have not reached this mission yet.");
}

// Only a bought unlock waives the energy. An event that is on because of its weekday still has its
// price.
int energyCost(const Context& ctx, const Stage& stage)
{
    const auto& event = ctx.world.maps.at(stage.mapId).event;
    return event && isBoughtOpen(ctx, event->type) ? 0 : stage.energy;
}

void buyEventUnlock(const Context& ctx, int type)
{
    const auto hasType = [type](const Map& map) { return map.event && map.event->type == type; };
    require(type > 0 && std::ranges::any_of(ctx.world.maps, hasType), "There are no such missions.");
    // Leaving before the payment means a repeated purchase neither charges again nor extends the
    // time that is running.
    if (isBoughtOpen(ctx, type))
        return;
    spend(ctx, Currency::Prism, ctx.world.rules.eventUnlockPrice);
    // Overwrites the lapsed purchase of the same type, if there is one.
    ctx.db.run("INSERT OR REPLACE INTO event_unlocks VALUES (?, ?, ?)", {ctx.uid, type, ctx.now});
}

Json stageProgressTable(const Context& ctx)
{
    Json table = Json::array();
    for (Json row : ctx.db.rows("SELECT stage_id, mode AS mode_int, attempts AS attempt_count, clears AS clear_count, "
                                "clears AS complete_count FROM stage_progress WHERE uid = ?",
                                {ctx.uid})) {
        // The training map is no planet, and must not count as a cleared one.
        const Stage* stage = ctx.world.stages.find(row["stage_id"].asInt());
        // Progress on a stage that the world no longer holds is left out too, as it has no map id
        // to report.
        if (stage && stage->id != kTutorialStageId)
            table.push(std::move(row.set("map_id", stage->mapId)));
    }
    return table;
}

// Gives the purchase time twice, as UTC text and in Unix seconds. Lapsed unlocks are listed as
// well.
Json eventUnlockTable(const Context& ctx)
{
    return ctx.db.rows("SELECT uid, type, datetime(bought, 'unixepoch') AS updated, bought AS updated_timestamp "
                       "FROM event_unlocks WHERE uid = ?",
                       {ctx.uid});
}

Json questProgress(const Context& ctx)
{
    return Json::object({{"quest", stageProgressTable(ctx)}, {"event", eventUnlockTable(ctx)}});
}

} // namespace server
