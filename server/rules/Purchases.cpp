#include "server/rules/Purchases.h"

#include "server/rules/Offers.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

#include <algorithm>

namespace server {

const char* const kPurchaseSchema = R"(
CREATE TABLE IF NOT EXISTS purchases (
    id INTEGER PRIMARY KEY,
    transaction_id TEXT NOT NULL UNIQUE,
    uid INTEGER NOT NULL REFERENCES players (uid),
    product_id INTEGER NOT NULL,
    created INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS purchases_by_player ON purchases (uid, product_id);
CREATE TABLE IF NOT EXISTS open_orders (
    uid INTEGER NOT NULL REFERENCES players (uid),
    offer_id INTEGER NOT NULL,
    PRIMARY KEY (uid, offer_id)
);
)";

namespace {

void fulfilOffer(const Context& ctx, const Offer& offer)
{
    const bool ordered = ctx.db.run("DELETE FROM open_orders WHERE uid = ? AND offer_id = ?", {ctx.uid, offer.id}) != 0;
    if (!ordered)
        requireOfferOpen(ctx, offer);
    deliverOffer(ctx, offer);
}

void fulfilPackage(const Context& ctx, const Product& product)
{
    const bool bonus =
        product.firstTimePrism > 0 &&
        !ctx.db.exists("SELECT 1 FROM purchases WHERE uid = ? AND product_id = ?", {ctx.uid, product.id});
    earn(ctx, Currency::Prism, bonus ? product.firstTimePrism : product.prism);
}

} // namespace

void placeOrder(const Context& ctx, const Offer& offer)
{
    requireOfferOpen(ctx, offer);
    ctx.db.run("INSERT OR IGNORE INTO open_orders (uid, offer_id) VALUES (?, ?)", {ctx.uid, offer.id});
}

void fulfilPurchase(const Context& ctx, const Product& product, const std::string& transactionId)
{
    const Json earlier = ctx.db.row("SELECT uid, product_id FROM purchases WHERE transaction_id = ?", {transactionId});
    if (!earlier.isNull()) {
        require(earlier["uid"] == ctx.uid && earlier["product_id"] == product.id,
                "That receipt has already been used.");
        return;
    }
    const auto offer = std::ranges::find(ctx.world.offers, product.id, &Offer::productId);
    if (offer != ctx.world.offers.end())
        fulfilOffer(ctx, *offer);
    else
        fulfilPackage(ctx, product);
    ctx.db.run("INSERT INTO purchases (transaction_id, uid, product_id, created) VALUES (?, ?, ?, ?)",
               {transactionId, ctx.uid, product.id, ctx.now});
}

Json firstPurchaseTable(const Context& ctx)
{
    return ctx.db.rows("SELECT uid, min(id) AS request_id, product_id AS apps_store_product_id, "
                       "datetime(created, 'unixepoch') AS created, created AS created_timestamp "
                       "FROM purchases WHERE uid = ? GROUP BY product_id",
                       {ctx.uid});
}

Json shopData(const Context& ctx)
{
    return Json::object({
        {"user_sale_item_countdown", countdownTable(ctx)},
        {"purchase_history", purchaseHistoryTable(ctx)},
        {"first_time_spending", firstPurchaseTable(ctx)},
    });
}

} // namespace server
