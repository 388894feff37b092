/*
 * Keeps friendships and the requests waiting on each player's list. requestFriendship either
 * leaves a request with the other player or makes the friendship at once, and answerFriendRequest
 * settles a request that was left. Both check the room on both sides before calling makeFriends,
 * which checks nothing itself. Functions act for the player of the context, and ctx.as switches to
 * the other side.
 */
#include "server/rules/Friends.h"

#include "server/rules/Goals.h"
#include "server/rules/Profile.h"
#include "server/rules/Residents.h"
#include "server/world/World.h"

namespace server {

// A friendship has a row for each of its two sides.
const char* const kFriendSchema = R"(
CREATE TABLE IF NOT EXISTS friends (
    id INTEGER PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES players (uid),
    friend_uid INTEGER NOT NULL REFERENCES players (uid),
    UNIQUE (uid, friend_uid)
);
CREATE TABLE IF NOT EXISTS friend_requests (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid INTEGER NOT NULL REFERENCES players (uid),
    sender_uid INTEGER NOT NULL REFERENCES players (uid),
    UNIQUE (uid, sender_uid)
);
)";

namespace {

constexpr const char* kListIsFull = "friend_max_reached";

int friendCount(const Context& ctx)
{
    return ctx.db.value("SELECT count(*) FROM friends WHERE uid = ?", {ctx.uid}).asInt();
}

// Residents have no limit, so their capacity is not looked at.
bool hasRoomForFriend(const Context& ctx)
{
    return isResident(ctx, ctx.uid) || friendCount(ctx) < friendCapacity(ctx);
}

void requireRoomOnBothSides(const Context& ctx, int otherUid)
{
    require(hasRoomForFriend(ctx), "Your friend list is full.", kListIsFull);
    require(hasRoomForFriend(ctx.as(otherUid)), "That player's friend list is full.", kListIsFull);
}

bool hasRequestFrom(const Context& ctx, int senderUid)
{
    return ctx.db.exists("SELECT 1 FROM friend_requests WHERE uid = ? AND sender_uid = ?", {ctx.uid, senderUid});
}

// Writes one side only, so makeFriends calls it once for each player. A row that is already there
// stays as it is.
void addFriend(const Context& ctx, int otherUid)
{
    ctx.db.run("DELETE FROM friend_requests WHERE uid = ? AND sender_uid = ?", {ctx.uid, otherUid});
    ctx.db.run("INSERT OR IGNORE INTO friends (uid, friend_uid) VALUES (?, ?)", {ctx.uid, otherUid});
    // Counted after the insert, so that the new friend is included.
    setGoalProgress(ctx, GoalTrigger::Friends, friendCount(ctx));
}

} // namespace

bool isFriend(const Context& ctx, int otherUid)
{
    return ctx.db.exists("SELECT 1 FROM friends WHERE uid = ? AND friend_uid = ?", {ctx.uid, otherUid});
}

std::vector<int> friendUids(const Context& ctx)
{
    std::vector<int> uids;
    for (const Json& row : ctx.db.rows("SELECT friend_uid FROM friends WHERE uid = ? ORDER BY id", {ctx.uid}))
        uids.push_back(row["friend_uid"].asInt());
    return uids;
}

void makeFriends(const Context& ctx, int otherUid)
{
    addFriend(ctx, otherUid);
    // With the roles swapped, this also drops a request that went the other way and updates the
    // other player's goal.
    addFriend(ctx.as(otherUid), ctx.uid);
}

// Removes both rows, since one left behind would keep the friendship alive for one side. Goals
// already reached stay reached.
void endFriendship(const Context& ctx, int otherUid)
{
    ctx.db.run("DELETE FROM friends WHERE (uid = ?1 AND friend_uid = ?2) OR (uid = ?2 AND friend_uid = ?1)",
               {ctx.uid, otherUid});
}

// The context is that of the receiver, not the sender. A repeated request is ignored and keeps its
// id.
void receiveFriendRequest(const Context& ctx, int senderUid)
{
    ctx.db.run("INSERT OR IGNORE INTO friend_requests (uid, sender_uid) VALUES (?, ?)", {ctx.uid, senderUid});
}

void requestFriendship(const Context& ctx, int otherUid)
{
    require(otherUid != ctx.uid && playerExists(ctx, otherUid), "That player cannot be invited.", "invite_disable");
    require(!isFriend(ctx, otherUid), "You are already friends.", "invite_disable");
    const Context other = ctx.as(otherUid);
    // A sent request lies on the receiver's list, so it is looked up in the other player's
    // context.
    require(!hasRequestFrom(other, ctx.uid), "You have already sent that player a request.", "inviting");
    // Comes before the choice below, so a request that would only wait is also refused when either
    // list is full.
    requireRoomOnBothSides(ctx, otherUid);

    if (isResident(ctx, otherUid) || hasRequestFrom(ctx, otherUid)) {
        makeFriends(ctx, otherUid);
    } else {
        // The limit is that of the receiver's list, and it does not matter when the friendship is
        // made at once, as nothing is left waiting.
        const int pending = ctx.db.value("SELECT count(*) FROM friend_requests WHERE uid = ?", {otherUid}).asInt();
        require(pending < ctx.world.rules.maxFriendRequests, "That player has too many requests waiting.",
                "invite_disable");
        receiveFriendRequest(other, ctx.uid);
    }
    // Requests accepted at once count too, but refused ones never get this far.
    addGoalProgress(ctx, GoalTrigger::FriendRequests);
}

void answerFriendRequest(const Context& ctx, int requestId, bool accept)
{
    // Asking for the uid as well keeps players from answering each other's requests. No row reads
    // as 0.
    const int senderUid =
        ctx.db.value("SELECT sender_uid FROM friend_requests WHERE id = ? AND uid = ?", {requestId, ctx.uid}).asInt();
    require(senderUid != 0, "That request is no longer there.", "accept_disable");
    ctx.db.run("DELETE FROM friend_requests WHERE id = ?", {requestId});
    if (accept) {
        requireRoomOnBothSides(ctx, senderUid);
        makeFriends(ctx, senderUid);
    }
}

void declineFriendRequests(const Context& ctx)
{
    ctx.db.run("DELETE FROM friend_requests WHERE uid = ?", {ctx.uid});
}

Json friendData(const Context& ctx)
{
    Json friends = Json::array();
    for (int uid : friendUids(ctx))
        friends.push(playerCard(ctx.as(uid)));
    Json requests = Json::array();
    // Each card shows the sender, while "invite_idx" carries the request's id, which is what
    // answerFriendRequest looks up.
    for (const Json& row :
         ctx.db.rows("SELECT id, sender_uid FROM friend_requests WHERE uid = ? ORDER BY id", {ctx.uid}))
        requests.push(playerCard(ctx.as(row["sender_uid"].asInt())).set("invite_idx", row["id"]));
    return Json::object(
        {{"friend", friends}, {"request", requests}, {"max_request_num", ctx.world.rules.maxFriendRequests}});
}

} // namespace server
