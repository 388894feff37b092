#include "server/rules/Profile.h"

#include "server/core/Secrets.h"
#include "server/rules/DailyLogin.h"
#include "server/rules/Energy.h"
#include "server/rules/Squads.h"
#include "server/rules/Tutorial.h"
#include "server/world/World.h"

namespace server {
namespace {

constexpr std::size_t kInviteIdLength = 8;
constexpr std::size_t kRestoreIdLength = 10;

std::string unusedInviteId(const Context& ctx)
{
    std::string inviteId;
    do {
        inviteId = randomCode(kInviteIdLength);
    } while (ctx.db.exists("SELECT 1 FROM players WHERE invite_id = ?", {inviteId}));
    return inviteId;
}

int experience(const Context& ctx)
{
    return ctx.db.value("SELECT exp FROM players WHERE uid = ?", {ctx.uid}).asInt();
}

const PlayerLevel& highestLevel(const World& world)
{
    return *std::prev(world.playerLevels.end());
}

} // namespace

const char* const kProfileSchema = R"(
    CREATE TABLE IF NOT EXISTS players (
        uid INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        invite_id TEXT NOT NULL UNIQUE,
        restore_id TEXT NOT NULL,
        level INTEGER NOT NULL DEFAULT 1,
        exp INTEGER NOT NULL DEFAULT 0,
        stamina INTEGER NOT NULL DEFAULT 0,
        stamina_updated INTEGER NOT NULL DEFAULT 0,
        gacha_point INTEGER NOT NULL DEFAULT 0,
        wallet_point INTEGER NOT NULL DEFAULT 0,
        credit INTEGER NOT NULL DEFAULT 0,
        max_unit INTEGER NOT NULL,
        deck_in_use INTEGER NOT NULL DEFAULT 0,
        tutorial_step INTEGER NOT NULL,
        consecutive_login_counter INTEGER NOT NULL DEFAULT 0,
        cumulative_login_counter INTEGER NOT NULL DEFAULT 0,
        previous_daily_login_timestamp INTEGER NOT NULL DEFAULT 0,
        rate_later INTEGER NOT NULL DEFAULT 0,
        rated INTEGER NOT NULL DEFAULT 0
    );
)";

int createPlayer(const Context& ctx, const std::string& name)
{
    const int uid = ctx.db.insert(
        "INSERT INTO players (name, invite_id, restore_id, max_unit, tutorial_step) VALUES (?, ?, ?, ?, ?)",
        {name, unusedInviteId(ctx), randomCode(kRestoreIdLength), ctx.world.newPlayer.unitCapacity,
         TutorialStep::Registered});
    refillEnergy(ctx.as(uid));
    return uid;
}

bool playerExists(const Context& ctx, int uid)
{
    return ctx.db.exists("SELECT 1 FROM players WHERE uid = ?", {uid});
}

Json userRecord(const Context& ctx)
{
    Json user = ctx.db.row("SELECT uid, name, restore_id, invite_id, level, exp, gacha_point, wallet_point, credit, "
                           "max_unit, deck_in_use, tutorial_step, consecutive_login_counter, cumulative_login_counter, "
                           "previous_daily_login_timestamp FROM players WHERE uid = ?",
                           {ctx.uid});
    const Energy energy = currentEnergy(ctx);
    user.set("stamina", energy.points);
    user.set("stamina_max", energy.maximum);
    user.set("stamina_updated", energy.updated);
    user.set("max_friend", friendCapacity(ctx));
    user.set("server_time", ctx.now);
    user.set("daily_login_start_hour", ctx.world.rules.dayStartHour);
    user.set("consecutive_login_reward_map", loginRewardMap(ctx.world));
    user.set("tutorial_step_map", tutorialStepMap());
    user.set("triggered_tutorial", lessonTable(ctx));
    return user;
}

Json playerCard(const Context& ctx)
{
    Json card = ctx.db.row("SELECT uid, name, level FROM players WHERE uid = ?", {ctx.uid});
    card.set("user_unit", leaderUnit(ctx));
    return card;
}

Json ratingRecord(const Context& ctx)
{
    return ctx.db.row("SELECT uid AS id, uid, rate_later, rated FROM players WHERE uid = ?", {ctx.uid});
}

void recordRating(const Context& ctx, bool later)
{
    ctx.db.run("UPDATE players SET rate_later = ?1, rated = rated OR NOT ?1 WHERE uid = ?2", {later, ctx.uid});
}

int playerLevel(const Context& ctx)
{
    return ctx.db.value("SELECT level FROM players WHERE uid = ?", {ctx.uid}).asInt();
}

const PlayerLevel& levelRow(const Context& ctx)
{
    const PlayerLevel* row = ctx.world.playerLevels.find(playerLevel(ctx));
    return row ? *row : highestLevel(ctx.world);
}

void gainExperience(const Context& ctx, int gain)
{
    const int before = playerLevel(ctx);
    const int total = std::min(experience(ctx) + gain, highestLevel(ctx.world).exp);
    const int level = std::max(before, ctx.world.levelForExp(total).id);
    ctx.db.run("UPDATE players SET exp = ?, level = ? WHERE uid = ?", {total, level, ctx.uid});
    if (level > before)
        refillEnergy(ctx);
}

void raiseToLevel(const Context& ctx, int level)
{
    const PlayerLevel& goal = ctx.world.playerLevels.at(std::clamp(level, 1, highestLevel(ctx.world).id));
    gainExperience(ctx, std::max(0, goal.exp - experience(ctx)));
}

int friendCapacity(const Context& ctx)
{
    return levelRow(ctx).friends;
}

int unitCapacity(const Context& ctx)
{
    return ctx.db.value("SELECT max_unit FROM players WHERE uid = ?", {ctx.uid}).asInt();
}

void setUnitCapacity(const Context& ctx, int capacity)
{
    ctx.db.run("UPDATE players SET max_unit = ? WHERE uid = ?", {capacity, ctx.uid});
}

} // namespace server
