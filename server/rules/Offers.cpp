#include "server/rules/Offers.h"

#include "server/rules/Rewards.h"
#include "server/world/World.h"

namespace server {

const char* const kOfferSchema = R"(
CREATE TABLE IF NOT EXISTS offer_countdowns (
    id INTEGER PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES players (uid),
    offer_id INTEGER NOT NULL,
    expires INTEGER NOT NULL,
    viewed INTEGER NOT NULL DEFAULT 0,
    UNIQUE (uid, offer_id)
);
CREATE TABLE IF NOT EXISTS offer_purchases (
    id INTEGER PRIMARY KEY,
    uid INTEGER NOT NULL REFERENCES players (uid),
    offer_id INTEGER NOT NULL,
    day INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS offer_purchases_by_player ON offer_purchases (uid, offer_id);
)";

namespace {

bool withinLimit(const Json& count, int limit)
{
    return limit == 0 || count.asInt() < limit;
}

} // namespace

void startOfferCountdowns(const Context& ctx, int stageId)
{
    for (const Offer& offer : ctx.world.offers)
        if (offer.unlockStageId == stageId)
            ctx.db.run("INSERT OR IGNORE INTO offer_countdowns (uid, offer_id, expires) VALUES (?, ?, ?)",
                       {ctx.uid, offer.id, ctx.now + offer.seconds});
}

void resetOfferCountdowns(const Context& ctx)
{
    ctx.db.run("DELETE FROM offer_countdowns WHERE uid = ?", {ctx.uid});
}

void markOfferViewed(const Context& ctx, const Offer& offer)
{
    const int changed =
        ctx.db.run("UPDATE offer_countdowns SET viewed = 1 WHERE uid = ? AND offer_id = ?", {ctx.uid, offer.id});
    require(changed != 0, "That offer is not available.");
}

void requireOfferOpen(const Context& ctx, const Offer& offer)
{
    require(offer.isFor(ctx.uid), "That offer is not available.");
    if (offer.unlockStageId != 0) {
        require(ctx.db.exists("SELECT 1 FROM offer_countdowns WHERE uid = ? AND offer_id = ? AND expires > ?",
                              {ctx.uid, offer.id, ctx.now}),
                "That offer is not available.");
    }
    const Json bought = ctx.db.row(
        "SELECT count(*) AS total, sum(day = ?) AS today FROM offer_purchases WHERE uid = ? AND offer_id = ?",
        {ctx.world.gameDay(ctx.now), ctx.uid, offer.id});
    require(withinLimit(bought["total"], offer.totalLimit), "That offer is sold out.");
    require(withinLimit(bought["today"], offer.dailyLimit), "That offer is sold out for today.");
}

void deliverOffer(const Context& ctx, const Offer& offer)
{
    for (const Goods& goods : offer.goods)
        grantGoods(ctx, goods);
    ctx.db.run("INSERT INTO offer_purchases (uid, offer_id, day) VALUES (?, ?, ?)",
               {ctx.uid, offer.id, ctx.world.gameDay(ctx.now)});
}

Json countdownTable(const Context& ctx)
{
    return ctx.db.rows("SELECT id, uid, offer_id AS sale_item_id, viewed, datetime(expires, 'unixepoch') AS expired, "
                       "expires AS expired_timestamp FROM offer_countdowns WHERE uid = ? ORDER BY id",
                       {ctx.uid});
}

Json purchaseHistoryTable(const Context& ctx)
{
    return ctx.db.rows("SELECT min(id) AS id, uid, offer_id AS wid, count(*) AS count, "
                       "sum(day = ?) AS current_daily_count FROM offer_purchases WHERE uid = ? GROUP BY offer_id",
                       {ctx.world.gameDay(ctx.now), ctx.uid});
}

} // namespace server
