/*
 * Takes a player through a stage: choosing allies, starting or joining a mission, dealing its
 * battle, continuing, and completing it for rewards. The handlers check the parameters and leave
 * the game's logic to the rules, then answer with tables read after the change. Completion relies
 * on the mission recorded at the attempt, not on what the client repeats. Reports for statistics
 * go to a table of their own, whose schema is kept here.
 */
#include "server/handlers/QuestHandlers.h"

#include "server/rules/Allies.h"
#include "server/rules/Missions.h"
#include "server/rules/Offers.h"
#include "server/rules/Profile.h"
#include "server/rules/Rewards.h"
#include "server/rules/StageProgress.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

namespace server::handlers {
namespace {

PlayMode requestedMode(const Context& ctx)
{
    const std::string& mode = ctx.params.text("quest_mode");
    require(mode == "soloplay" || mode == "multiplay", "There is no such way to play.");
    return mode == "soloplay" ? PlayMode::Solo : PlayMode::Coop;
}

// Ids and quantities are two lists paired by position: ids "7,9" with quantities "2,0" mean two of
// item 7 and none of item 9. Unequal lengths, a repeated id or a negative quantity refuse the
// request; two empty lists mean no loot.
BattleReport readReport(const Params& params)
{
    BattleReport report;
    const std::vector<int> gameItemIds = params.integers("mini_game_game_item_ids");
    const std::vector<int> quantities = params.integers("mini_game_quantities");
    require(gameItemIds.size() == quantities.size(), "The list of loot is malformed.");
    for (std::size_t i = 0; i < gameItemIds.size(); ++i) {
        const bool isFirst = report.pickedUp.emplace(gameItemIds[i], quantities[i]).second;
        require(isFirst && quantities[i] >= 0, "The list of loot is malformed.");
    }
    // Values down to -1 are accepted; anything lower is refused.
    report.bossTurns = params.integer("speed_clear", -1);
    report.userUnitIds = params.integers("user_unit_ids", kPartySize);
    return report;
}

} // namespace

// trackStage() inserts by position without naming columns, so a change to the columns or their
// order has to be made there too. IF NOT EXISTS lets the statement run again on a database that
// has the table, but it will not alter that table.
const char* const kTrackingSchema = R"(
    CREATE TABLE IF NOT EXISTS battle_outcomes (
        uid INTEGER NOT NULL REFERENCES players,
        reported INTEGER NOT NULL,
        stage_id INTEGER NOT NULL,
        battle_id INTEGER NOT NULL,
        quest_mode TEXT NOT NULL,
        room_type TEXT NOT NULL,
        outcome TEXT NOT NULL,
        total_turns INTEGER NOT NULL,
        continues INTEGER NOT NULL,
        user_unit_ids TEXT NOT NULL
    );
)";

Json unlockEvent(const Context& ctx)
{
    buyEventUnlock(ctx, ctx.params.integer("type"));
    return Json::object({{"user", userRecord(ctx)}, {"event", eventUnlockTable(ctx)}});
}

Json allies(const Context& ctx)
{
    // The stage is not passed on: the same call offers allies for any stage that gets past this
    // line.
    requestedStage(ctx);
    return offeredAllies(ctx);
}

Json attemptStage(const Context& ctx)
{
    startMission(ctx, requestedStage(ctx), requestedMode(ctx));
    return Json::object({{"user_quest", questProgress(ctx)}, {"user", userRecord(ctx)}});
}

Json attemptStageAsGuest(const Context& ctx)
{
    joinMission(ctx, requestedStage(ctx), ctx.params.integer("host_uid"));
    return Json::object({{"user_quest", questProgress(ctx)}});
}

Json stageBattle(const Context& ctx)
{
    // More than kPartySize uids are refused, though fewer, or none, get past this reader.
    return dealBattle(ctx, requestedStage(ctx), ctx.params.integers("uids", kPartySize));
}

Json changeHost(const Context& ctx)
{
    // Rewards stay tied to the host who paid for the mission, so a later one changes nothing here.
    requestedMode(ctx);
    require(playerExists(ctx, ctx.params.integer("host_uid")), "There is no such host.");
    return Json::object();
}

Json continueBattle(const Context& ctx)
{
    spend(ctx, Currency::Prism, ctx.world.rules.continuePrice);
    return Json::object({{"user", userRecord(ctx)}});
}

Json completeStage(const Context& ctx)
{
    // The mode that counts is the attempt's.
    requestedMode(ctx);
    // This has to come before holdings() and the tables below, so that they show the state after
    // the rewards were granted.
    const Json rewards = completeMission(ctx, requestedStage(ctx), readReport(ctx.params));
    Json answer = holdings(ctx);
    // The reward lists become members of the answer itself, next to the holdings, not a nested
    // object.
    for (const auto& [name, list] : rewards.members())
        answer.set(name, list);
    answer.set("user_quest", questProgress(ctx));
    answer.set("user_quest_ally", allyTable(ctx));
    answer.set("user_sale_item_countdown", countdownTable(ctx));
    return answer;
}

Json trackStage(const Context& ctx)
{
    const Params& params = ctx.params;
    // The values follow the column order of kTrackingSchema. The mode, room type, outcome and unit
    // ids are stored as sent once text() accepts them, so whoever reads the table has to interpret
    // them.
    ctx.db.run("INSERT INTO battle_outcomes VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {ctx.uid, ctx.now, requestedStage(ctx).id, params.integer("battle_id"), params.text("quest_mode"),
                params.text("room_type"), params.text("win_or_lose"), params.integer("total_turns"),
                params.integer("continues"), params.text("user_unit_ids")});
    return Json::object();
}

} // namespace server::handlers
