/*
 * Sells summons, energy, inventory slots and offers, for the game's currencies or through the
 * store. Purchases inside the game check their conditions, spend, deliver and then answer with
 * records read afterwards. A real-money offer takes several requests: one places the order,
 * fulfil() hands the purchase to the rules, and another refreshes the client's tables.
 */
#include "server/handlers/ShopHandlers.h"

#include "server/rules/Energy.h"
#include "server/rules/Goals.h"
#include "server/rules/Offers.h"
#include "server/rules/Profile.h"
#include "server/rules/Purchases.h"
#include "server/rules/Rewards.h"
#include "server/rules/Summons.h"
#include "server/rules/Tutorial.h"
#include "server/rules/Units.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

#include <algorithm>

namespace server::handlers {
namespace {

const Offer& requestedOffer(const Context& ctx)
{
    return required(ctx.world.offers.find(ctx.params.integer("sale_item_id")), "That offer is not available.");
}

// A product id of 0 marks an offer that is paid with Prisms; any other belongs to the store.
// buyOffer() makes the opposite check, so an offer can be bought in just one of the two ways.
const Offer& requestedRealMoneyOffer(const Context& ctx)
{
    const Offer& offer = requestedOffer(ctx);
    require(offer.productId != 0, "That offer is paid with Prisms.");
    return offer;
}

Json profileUpdate(const Context& ctx)
{
    return Json::object({{"user", userRecord(ctx)}});
}

Json shopUpdate(const Context& ctx)
{
    return holdings(ctx).set("purchase_history", purchaseHistoryTable(ctx));
}

} // namespace

Json summon(const Context& ctx)
{
    const Summon& bought =
        required(ctx.world.summons.find(ctx.params.integer("gacha_item_id")), "That warp is not available.");
    const SummonBanner& banner = ctx.world.banners.at(bought.bannerId);
    // The hub lets a Prism summon overfill the inventory.
    if (banner.currency == Currency::SummonPoints)
        require(freeUnitRoom(ctx) >= bought.pulls, "You do not have room for that many units.");
    // The price and currency come from the world's data, not from the request. For summon points,
    // the room was checked first: ten pulls with nine free places are refused before anything is
    // spent.
    spend(ctx, banner.currency, bought.price);

    // The week number goes into the draw, so the same summon can be drawn differently from week to
    // week.
    const std::vector<int> unitIds = drawUnits(banner, bought, weekNumber(ctx.now), ctx.random);
    for (int unitId : unitIds)
        grantUnit(ctx, unitId);
    // Progress counts pulls, not requests: one summon of ten adds ten.
    addGoalProgress(ctx, GoalTrigger::Summons, bought.pulls);
    advanceTutorial(ctx, TutorialStep::Summon);
    return holdings(ctx).set("unit_ids", Json::arrayOf(unitIds));
}

Json recoverStamina(const Context& ctx)
{
    const Energy energy = currentEnergy(ctx);
    require(energy.points < energy.maximum, "Your energy is already full.");
    spend(ctx, Currency::Prism, ctx.world.rules.refillPrice);
    // A refill adds a whole maximum to what is left, so the result can exceed it: 10 of 40 becomes
    // 50. The check above keeps a player who is already full from stacking another.
    setEnergy(ctx, energy.points + energy.maximum);
    return profileUpdate(ctx);
}

Json expandInventory(const Context& ctx)
{
    const Rules& rules = ctx.world.rules;
    const int capacity = unitCapacity(ctx);
    require(capacity < rules.maxUnitCapacity, "Your inventory cannot grow any larger.");
    spend(ctx, Currency::Prism, rules.expansionPrice);
    // The last expansion may bring fewer slots: a capacity of 95 with 10 slots and a limit of 100
    // ends at 100, for the same price.
    setUnitCapacity(ctx, std::min(capacity + rules.expansionSlots, rules.maxUnitCapacity));
    return profileUpdate(ctx);
}

Json buyOffer(const Context& ctx)
{
    const Offer& offer = requestedOffer(ctx);
    require(offer.productId == 0, "That offer is sold through the store.");
    // Whether the offer is open is settled before the Prisms are spent and the goods delivered.
    requireOfferOpen(ctx, offer);
    spend(ctx, Currency::Prism, offer.price);
    deliverOffer(ctx, offer);
    return shopUpdate(ctx);
}

Json startRealMoneyOffer(const Context& ctx)
{
    placeOrder(ctx, requestedRealMoneyOffer(ctx));
    return Json::object();
}

// The goods come with the fulfilment, whatever the client says here: this only brings its tables up to date.
Json endRealMoneyOffer(const Context& ctx)
{
    // Called only to refuse an unknown offer or one paid with Prisms; the offer itself is not
    // needed.
    requestedRealMoneyOffer(ctx);
    const std::string& status = ctx.params.text("real_money_order_status");
    require(status == "success" || status == "cancel" || status == "fail", "That is not the status of an order.");
    return shopUpdate(ctx);
}

Json viewOffer(const Context& ctx)
{
    markOfferViewed(ctx, requestedOffer(ctx));
    return Json::object({{"user_sale_item_countdown", countdownTable(ctx)}});
}

// The store is simulated and takes no money, so there is nobody to verify a receipt with.
Json fulfil(const Context& ctx)
{
    require(ctx.params.text("store") == "google", "That store sells nothing here.");
    // The client names a product by the store's id, so the search compares storeId and not the
    // number that offers refer to.
    const auto product = std::ranges::find(ctx.world.products, ctx.params.text("product_id"), &Product::storeId);
    require(product != ctx.world.products.end(), "That product is not for sale.");
    const std::string& transactionId = ctx.params.text("transaction_id");
    require(!transactionId.empty(), "The receipt is incomplete.");

    fulfilPurchase(ctx, *product, transactionId);
    return profileUpdate(ctx).set("first_time_spending", firstPurchaseTable(ctx));
}

} // namespace server::handlers
