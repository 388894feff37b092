/*
 * Keeps the world's built-in players in the same tables as real ones: each becomes a player row
 * with a level and a unit in its first squad, and the residents table maps its world id to the uid
 * it got. settleResidents has to run before welcomeNewPlayer, which sends friend requests under
 * those uids.
 */
#include "server/rules/Residents.h"

#include "server/rules/Friends.h"
#include "server/rules/Gifts.h"
#include "server/rules/Profile.h"
#include "server/rules/Squads.h"
#include "server/rules/Units.h"
#include "server/world/World.h"

namespace server {

const char* const kResidentSchema = R"(
CREATE TABLE IF NOT EXISTS residents (
    id INTEGER PRIMARY KEY,
    uid INTEGER NOT NULL UNIQUE REFERENCES players (uid)
);
)";

namespace {

// Gives 0 for a resident without a player, because a missing row reads as the number 0.
int uidOf(const Context& ctx, const Resident& resident)
{
    return ctx.db.value("SELECT uid FROM residents WHERE id = ?", {resident.id}).asInt();
}

void moveIn(const Context& ctx, const Resident& resident)
{
    // Level, unit and squad go to the context's uid, so the steps below need the new player's
    // context, not the caller's.
    const Context player = ctx.as(createPlayer(ctx, resident.name));
    // Should a player already hold the invite id, the resident keeps the random one.
    ctx.db.run("UPDATE OR IGNORE players SET invite_id = ? WHERE uid = ?", {resident.inviteId, player.uid});
    ctx.db.run("INSERT INTO residents (id, uid) VALUES (?, ?)", {resident.id, player.uid});
    raiseToLevel(player, resident.level);
    // The unit is granted first, as placeInSquad refuses one that the player does not own.
    placeInSquad(player, 0, 0, grantUnit(player, resident.unitId, resident.unitLevel));
}

} // namespace

void settleResidents(const Context& ctx)
{
    for (const Resident& resident : ctx.world.residents)
        if (uidOf(ctx, resident) == 0)
            moveIn(ctx, resident);
}

bool isResident(const Context& ctx, int uid)
{
    return ctx.db.exists("SELECT 1 FROM residents WHERE uid = ?", {uid});
}

void welcomeNewPlayer(const Context& ctx)
{
    for (const Gift& gift : ctx.world.newPlayer.gifts)
        sendGift(ctx, gift);
    for (const Resident& resident : ctx.world.residents)
        if (resident.greetsNewcomers)
            receiveFriendRequest(ctx, uidOf(ctx, resident));
}

} // namespace server
