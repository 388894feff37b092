/*
 * Loads the summon banners, then the store products, then the offers that players buy. Offers may
 * name a product by id, so the products have to be in the table first. A product either gives
 * Prism or pays for exactly one offer: readOfferProduct refuses one that does both or serves two
 * offers, and the last loop of loadShop refuses one that does neither. Units, stages and rewards
 * must be loaded before.
 */
#include "server/world/load/Loader.h"

#include <algorithm>

namespace server {
namespace {

constexpr int kMostPulls = 10;
constexpr int kHighestWeight = 100'000;

void loadBanner(World& world, const Field& row)
{
    // The currency is cast from the place of its word, from 1, so the values of Currency have to
    // follow the order of the words.
    SummonBanner banner{row["id"].integer(),
                        row["name"].text(),
                        row["text"].text(),
                        row["picture"].text(),
                        static_cast<Currency>(row["currency"].word({"points", "prism"})),
                        {}};
    for (const Field& tier : row["tiers"].list(1))
        banner.tiers.push_back(
            {tier["weight"].integer(1, kHighestWeight), tier["units"].idsIn(world.units, "unit", 1)});

    banner.spotlight = row["spotlight"].flag();
    row.check(!banner.spotlight || banner.currency == Currency::Prism, "only a Prism banner can show a spotlight");
    // Summons go into a table of their own and point back through banner.id. The banner is moved
    // away only after this loop, which still needs its id and tiers.
    for (const Field& entry : row["summons"].list(1)) {
        Summon summon{entry["id"].integer(), banner.id, entry["pulls"].integer(1, kMostPulls),
                      entry["price"].integer()};
        // Left out, it is 0; otherwise it may not exceed the pulls of this summon, so a summon of
        // five allows 0 to 5.
        summon.surePulls = entry["sure"].integerOr(0, 0, summon.pulls);
        entry.check(summon.surePulls == 0 || banner.tiers.size() > 1, "a sure pull needs a better tier to draw from");
        entry.addTo(world.summons, summon);
    }
    row.addTo(world.banners, std::move(banner));
}

Product readProduct(const World& world, const Field& row)
{
    Product product;
    product.id = row["id"].integer();
    product.storeId = row["store_id"].text();
    // Sees only the products added so far, which is enough because loadShop adds each one before
    // it reads the next.
    row.check(std::ranges::count(world.products, product.storeId, &Product::storeId) == 0, "the store id is taken");
    product.description = row["text"].textOr();
    product.picture = row["picture"].textOr();
    product.prism = row["prism"].integerOr(0);
    // Uses the prism value read just above as its lower limit. A product with 100 Prism can give
    // 100 or more the first time, or leave the field out, which stores 0.
    product.firstTimePrism = row["first_time_prism"].integerOr(0, product.prism);
    product.tag = row["tag"].wordOr(1, {"none", "popular", "best"});
    return product;
}

/// A fulfilment names only the product, so each one pays for one thing.
int readOfferProduct(const World& world, const Field& field)
{
    const int id = field.idIn(world.products, "product");
    // The offer being read is not in the table yet, so a count of 0 means that no earlier offer
    // uses the product.
    field.check(world.products.at(id).prism == 0 && std::ranges::count(world.offers, id, &Offer::productId) == 0,
                "that product already pays for something else");
    return id;
}

Offer readOffer(const Loader& loader, const Field& row)
{
    const World& world = loader.world;
    Offer offer;
    offer.id = row["id"].integer();
    offer.name = row["name"].text();
    offer.description = row["text"].text();
    offer.picture = row["picture"].text();
    offer.price = row["price"].integer();
    offer.usualPrice = row["usual_price"].integerOr(0);
    offer.dailyLimit = row["daily_limit"].integerOr(0);
    offer.totalLimit = row["total_limit"].integerOr(0);
    offer.audience = static_cast<Audience>(row["players"].wordOr(1, {"all", "odd", "even"}));
    offer.goods = loader.goods(row["goods"]);
    if (row["product"].present())
        offer.productId = readOfferProduct(world, row["product"]);
    if (row["unit"].present())
        offer.displayUnitId = row["unit"].idIn(world.units, "unit");
    // The time limit belongs to the unlocking stage: "seconds" is read only when a stage is named,
    // and is then required.
    if (row["unlock_stage"].present()) {
        offer.unlockStageId = row["unlock_stage"].idIn(world.stages, "stage");
        offer.seconds = row["seconds"].integer();
    }
    return offer;
}

} // namespace

void loadShop(Loader& loader, const Field& shop)
{
    World& world = loader.world;
    for (const Field& row : shop["banners"].list(1))
        loadBanner(world, row);
    for (const Field& row : shop["products"].list())
        row.addTo(world.products, readProduct(world, row));
    for (const Field& row : shop["offers"].list())
        row.addTo(world.offers, readOffer(loader, row));

    // This has to wait until all offers are loaded, since a product without Prism is justified
    // only by an offer that names it.
    for (const Field& row : shop["products"].list()) {
        const Product& product = world.products.at(row["id"].integer());
        row.check(product.prism > 0 || std::ranges::count(world.offers, product.id, &Offer::productId) > 0,
                  "gives no Prism and pays for no offer");
    }
}

} // namespace server
