/*
 * Runs each player's gift box. A gift holds a reward id and a quantity, and the goods are looked
 * up in the world data when it is claimed. Its status starts as New, may pass through Seen and
 * ends as Claimed, and a gift can be deleted only once it is claimed and while it is not locked.
 */
#include "server/rules/Gifts.h"

#include "server/rules/Rewards.h"
#include "server/rules/Units.h"
#include "server/world/World.h"

#include <algorithm>

namespace server {

// AUTOINCREMENT keeps SQLite from using a deleted gift's id again, so an old id cannot come to
// mean a newer gift.
const char* const kGiftSchema = R"(
CREATE TABLE IF NOT EXISTS gifts (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid INTEGER NOT NULL REFERENCES players (uid),
    title TEXT NOT NULL,
    description TEXT NOT NULL,
    reward_id INTEGER NOT NULL,
    quantity INTEGER NOT NULL,
    status INTEGER NOT NULL,
    locked INTEGER NOT NULL DEFAULT 0,
    created TEXT NOT NULL,
    updated TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS gifts_by_player ON gifts (uid);
)";

namespace {

// These numbers are stored in the table and sent as "delivery_status", so changing one would alter
// the meaning of saved gifts.
enum class GiftStatus { New = 1, Seen = 2, Claimed = 3 };

// Another player's gift is refused just like one that does not exist.
Json ownGift(const Context& ctx, int giftId)
{
    Json gift = ctx.db.row("SELECT * FROM gifts WHERE id = ? AND uid = ?", {giftId, ctx.uid});
    require(!gift.isNull(), "That gift is no longer there.");
    return gift;
}

bool holdsUnits(const World& world, const Reward& reward)
{
    return std::ranges::any_of(reward.contents, [&](const Goods& goods) {
        return world.gameItems.at(goods.gameItemId).type == ItemType::Unit;
    });
}

} // namespace

int sendGift(const Context& ctx, const Gift& gift)
{
    return ctx.db.insert("INSERT INTO gifts (uid, title, description, reward_id, quantity, status, created, updated) "
                         "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?7)",
                         {ctx.uid, gift.title, gift.description, gift.prize.rewardId, gift.prize.quantity,
                          GiftStatus::New, timeText(ctx.now)});
}

void claimGift(const Context& ctx, int giftId)
{
    const Json gift = ownGift(ctx, giftId);
    require(gift["status"] != GiftStatus::Claimed, "You have already claimed that gift.");
    // The gift may outlast its reward in the world data. This refusal comes before the grant and
    // leaves the gift unclaimed.
    const Reward& reward = required(ctx.world.rewards.find(gift["reward_id"].asInt()), "That gift has expired.");
    // Rewards without units skip this check, so lack of room for units does not hold them back.
    if (holdsUnits(ctx.world, reward))
        requireUnitRoom(ctx);
    grantPrize(ctx, {reward.id, gift["quantity"].asInt()});
    // The new status is what makes a second claim fail.
    ctx.db.run("UPDATE gifts SET status = ?, updated = ? WHERE id = ?",
               {GiftStatus::Claimed, timeText(ctx.now), giftId});
}

void lockGift(const Context& ctx, int giftId, bool locked)
{
    // Called only for its check of the owner, as the update below goes by id alone.
    ownGift(ctx, giftId);
    ctx.db.run("UPDATE gifts SET locked = ?, updated = ? WHERE id = ?", {locked, timeText(ctx.now), giftId});
}

void deleteGift(const Context& ctx, int giftId)
{
    const Json gift = ownGift(ctx, giftId);
    require(gift["status"] == GiftStatus::Claimed, "Claim the gift before you delete it.");
    require(!gift["locked"].asBool(), "That gift is locked.");
    ctx.db.run("DELETE FROM gifts WHERE id = ?", {giftId});
}

void markGiftSeen(const Context& ctx, int giftId)
{
    // Asking for the New status keeps a claimed gift from falling back to Seen, which would let it
    // be claimed again.
    ctx.db.run("UPDATE gifts SET status = ?, updated = ? WHERE id = ? AND uid = ? AND status = ?",
               {GiftStatus::Seen, timeText(ctx.now), giftId, ctx.uid, GiftStatus::New});
}

void deleteClaimedGifts(const Context& ctx)
{
    // Applies the conditions of deleteGift, but passes over the other gifts instead of refusing.
    ctx.db.run("DELETE FROM gifts WHERE uid = ? AND status = ? AND NOT locked", {ctx.uid, GiftStatus::Claimed});
}

Json giftTable(const Context& ctx)
{
    // The comparison gives 0 for unclaimed and 1 for claimed gifts, so claimed ones come last. New
    // and seen gifts are not kept apart.
    return ctx.db.rows("SELECT id, uid, id AS delivery_id, locked, created, updated, reward_id AS game_reward_id, "
                       "quantity AS qty, title, description, 0 AS broadcast, status AS delivery_status "
                       "FROM gifts WHERE uid = ? ORDER BY status = ?, id DESC",
                       {ctx.uid, GiftStatus::Claimed});
}

} // namespace server
