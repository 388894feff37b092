/*
 * Ties account names to players, checks passwords and keeps login sessions. Registering makes the
 * player first, then the account row that names its uid, then the starting kit, which is granted
 * through the new player's own context. openSession works for the player of its context, and
 * uidOfSession leads from a token back to that player's uid.
 */
#include "server/rules/Accounts.h"

#include "server/core/Secrets.h"
#include "server/rules/Profile.h"
#include "server/rules/Residents.h"
#include "server/rules/Rewards.h"
#include "server/rules/Squads.h"
#include "server/rules/Units.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kSaltLength = 26;
constexpr std::size_t kTokenLength = 52;
constexpr Time kSessionLifetime = 30 * kSecondsPerDay;
constexpr int kSessionsPerPlayer = 8;

// The leader takes slot 0 and the squad mates follow from slot 1 in the order of the kit, while
// spare units are granted without a place.
void grantStartingKit(const Context& ctx, int leaderUnitId)
{
    const NewPlayer& kit = ctx.world.newPlayer;
    int slot = 0;
    placeInSquad(ctx, 0, slot++, grantUnit(ctx, leaderUnitId));
    for (const int unitId : kit.squadMateIds)
        placeInSquad(ctx, 0, slot++, grantUnit(ctx, unitId));
    for (const int unitId : kit.spareUnitIds)
        grantUnit(ctx, unitId);

    earn(ctx, Currency::Credits, kit.credits);
    earn(ctx, Currency::SummonPoints, kit.summonPoints);
    earn(ctx, Currency::Prism, kit.prism);
    for (const Goods& goods : ctx.world.units.at(leaderUnitId).morphCost)
        grantGoods(ctx, goods);
}

} // namespace

// Only digests of passwords and tokens are kept, so a copy of the file lets nobody in.
const char* const kAccountSchema = R"(
    CREATE TABLE IF NOT EXISTS accounts (
        uuid TEXT PRIMARY KEY,
        uid INTEGER NOT NULL UNIQUE REFERENCES players,
        salt TEXT NOT NULL,
        password_hash TEXT NOT NULL
    );
    CREATE TABLE IF NOT EXISTS sessions (
        id INTEGER PRIMARY KEY,
        token_hash TEXT NOT NULL UNIQUE,
        uid INTEGER NOT NULL REFERENCES players,
        opened INTEGER NOT NULL
    );
    CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (uid);
)";

int registerAccount(const Context& ctx, const std::string& uuid, const std::string& password, const std::string& name,
                    int leaderUnitId)
{
    // Checked ahead of the first write, so a refused leader leaves no player behind.
    require(std::ranges::count(ctx.world.newPlayer.leaderIds, leaderUnitId) > 0, "That unit is not a leader.");
    // The grants below must go through this context, since ctx does not carry the new uid.
    const Context player = ctx.as(createPlayer(ctx, name));
    const std::string salt = randomCode(kSaltLength);
    ctx.db.run("INSERT INTO accounts VALUES (?, ?, ?, ?)", {uuid, player.uid, salt, hashPassword(password, salt)});
    grantStartingKit(player, leaderUnitId);
    welcomeNewPlayer(player);
    return player.uid;
}

int uidOfAccount(const Context& ctx, const std::string& uuid)
{
    return ctx.db.value("SELECT uid FROM accounts WHERE uuid = ?", {uuid}).asInt();
}

bool isPasswordOf(const Context& ctx, const std::string& uuid, const std::string& password)
{
    const Json account = ctx.db.row("SELECT salt, password_hash FROM accounts WHERE uuid = ?", {uuid});
    // The stored salt has to go into the hash again, or even the right password would give another
    // digest.
    return sameSecret(hashPassword(password, account["salt"].asString()), account["password_hash"].asString());
}

std::string openSession(const Context& ctx)
{
    std::string token = randomCode(kTokenLength);
    ctx.db.run("INSERT INTO sessions (token_hash, uid, opened) VALUES (?, ?, ?)", {sha256Hex(token), ctx.uid, ctx.now});
    // Ids grow with each login, so the highest eight are the newest and a ninth login drops the
    // oldest. SQLite takes OFFSET only after a LIMIT, and -1 means no limit.
    ctx.db.run(
        "DELETE FROM sessions WHERE id IN (SELECT id FROM sessions WHERE uid = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
        {ctx.uid, kSessionsPerPlayer});
    return token;
}

// The age counts from the login and use does not extend it. A session exactly 30 days old is
// already over.
int uidOfSession(const Context& ctx, const std::string& token)
{
    return ctx.db
        .value("SELECT uid FROM sessions WHERE token_hash = ? AND opened > ?",
               {sha256Hex(token), ctx.now - kSessionLifetime})
        .asInt();
}

// Logs out every player, not just the one in the context.
void endAllSessions(const Context& ctx)
{
    ctx.db.run("DELETE FROM sessions");
}

} // namespace server
