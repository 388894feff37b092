/*
 * Offers other players as allies and pays summon points for the one taken along. The offer and the
 * payment both ask pointsFor, so they agree unless the friendship or the game day changes in
 * between. rewardAlly writes the day to the allies table, from which pointsFor and allyTable read
 * it.
 */
#include "server/rules/Allies.h"

#include "server/rules/Friends.h"
#include "server/rules/Profile.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kOfferedFriends = 15;
constexpr std::size_t kOfferedStrangers = 5;
/// Strangers are drawn from so many players, those nearest in level.
constexpr int kStrangerPool = 20;

bool cameAlongToday(const Context& ctx, int allyUid)
{
    return ctx.db.exists("SELECT 1 FROM allies WHERE uid = ? AND ally_uid = ? AND day = ?",
                         {ctx.uid, allyUid, ctx.world.gameDay(ctx.now)});
}

int pointsFor(const Context& ctx, int allyUid)
{
    if (cameAlongToday(ctx, allyUid))
        return 0;
    return isFriend(ctx, allyUid) ? ctx.world.rules.friendAllyPoints : ctx.world.rules.strangerAllyPoints;
}

// Friends are taken out after the LIMIT, so the list can be shorter than the pool or even empty.
// For a player at level 10, levels 9 and 11 are equally near and the higher uid comes first.
std::vector<int> strangerUids(const Context& ctx)
{
    std::vector<int> uids;
    for (const Json& row :
         ctx.db.rows("SELECT uid FROM players WHERE uid != ? ORDER BY abs(level - ?), uid DESC LIMIT ?",
                     {ctx.uid, playerLevel(ctx), kStrangerPool})) {
        if (!isFriend(ctx, row["uid"].asInt()))
            uids.push_back(row["uid"].asInt());
    }
    return uids;
}

// Shuffling before the cut varies the choice from call to call. Cards without a unit are dropped
// after the cut, so fewer than count may be offered.
void offerSome(const Context& ctx, std::vector<int> uids, std::size_t count, Json& allies)
{
    ctx.random.shuffle(uids);
    uids.resize(std::min(uids.size(), count));
    for (const int uid : uids) {
        Json card = playerCard(ctx.as(uid));
        if (!card["user_unit"].isNull())
            allies.push(std::move(card.set("gacha_point", pointsFor(ctx, uid))));
    }
}

} // namespace

// The key leaves one row per pair of players, holding just the last day they went together.
const char* const kAllySchema = R"(
    CREATE TABLE IF NOT EXISTS allies (
        uid INTEGER NOT NULL REFERENCES players,
        ally_uid INTEGER NOT NULL REFERENCES players,
        day INTEGER NOT NULL,
        PRIMARY KEY (uid, ally_uid)
    ) WITHOUT ROWID;
)";

Json offeredAllies(const Context& ctx)
{
    Json allies = Json::array();
    offerSome(ctx, friendUids(ctx), kOfferedFriends, allies);
    offerSome(ctx, strangerUids(ctx), kOfferedStrangers, allies);
    return allies;
}

int rewardAlly(const Context& ctx, int allyUid)
{
    // Must be read before the row is written, or today's entry would turn the points into 0.
    const int points = pointsFor(ctx, allyUid);
    earn(ctx, Currency::SummonPoints, points);
    ctx.db.run("INSERT OR REPLACE INTO allies VALUES (?, ?, ?)", {ctx.uid, allyUid, ctx.world.gameDay(ctx.now)});
    return points;
}

Json allyTable(const Context& ctx)
{
    return ctx.db.rows("SELECT uid, ally_uid, date(?, 'unixepoch') AS quest_date FROM allies WHERE uid = ? AND day = ?",
                       {ctx.now, ctx.uid, ctx.world.gameDay(ctx.now)});
}

} // namespace server
