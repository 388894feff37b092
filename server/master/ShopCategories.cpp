/*
 * Builds the shop's summon banners and offers, and the store products sold for real money. Summons
 * and carousels are objects keyed by the banner's id, while offers and products are plain lists.
 * Only the spotlight depends on the week: it adds a dated copy of a banner's first row. Banners
 * and offers draw their display order from one counter, so the banners have to be built first.
 */
#include "server/master/Categories.h"

namespace server::master {
namespace {

enum class ProductStatus { Package = 1, BehindOffer = 2 };

Json carouselRows(const SummonBanner& banner)
{
    Json rows = Json::array();
    // Flattens the tiers in order. A unit named in two tiers is listed twice, and summonRow's
    // carousel_display counts both.
    for (const SummonTier& tier : banner.tiers)
        for (int unitId : tier.unitIds)
            rows.push(Json::object({{"game_item_id", World::gameItemIdOfUnit(unitId)}}));
    return rows;
}

Json summonRow(const SummonBanner& banner, const Summon& summon, int displayOrder)
{
    // An empty end date and limits of 0 are the same for every summon, so nothing in the world's
    // data can restrict one here. The id is the summon's, while wid ties the rows of one banner
    // together.
    return Json::object({
        {"id", summon.id},
        {"wid", banner.id},
        {"name", banner.name},
        {"description", banner.description},
        {"icon_img", banner.picture},
        {"pull_count", summon.pulls},
        {"special_count", summon.surePulls},
        {"price_type_int", banner.currency},
        {"price", summon.price},
        {"daily_limit", 0},
        {"total_limit", 0},
        {"carousel_display", carouselRows(banner).size()},
        {"published", kLongAgo},
        {"expired", ""},
        {"display_order", displayOrder},
    });
}

Json withSpotlight(Json row, int unitId, int week)
{
    row.set("icon_img", "spotlight-" + std::to_string(unitId) + ".png");
    // The row was passed by value, so the lasting one keeps its dates. The end is one second
    // before the next week starts, so that two weeks' spotlights never overlap.
    row.set("published", timeText(startOfWeek(week))).set("expired", timeText(startOfWeek(week + 1) - 1));
    return row;
}

/// The client shows a banner by the first of its rows that is on. The spotlight is a dated row in front of the lasting
/// ones, so that the banner itself, which the tutorial needs, never runs out.
Json summonRows(const World& world, const SummonBanner& banner, int displayOrder, int week)
{
    Json rows = Json::array();
    for (const Summon& summon : world.summons) {
        if (summon.bannerId != banner.id)
            continue;
        const Json row = summonRow(banner, summon, displayOrder);
        // The list is empty only at the banner's first summon, so just one spotlight row is made.
        // A banner with two summons yields three rows: the dated copy of the first, the first, the
        // second. The copy keeps the first one's id and price.
        if (banner.spotlight && rows.size() == 0)
            rows.push(withSpotlight(row, banner.spotlightUnitId(week), week));
        rows.push(row);
    }
    return rows;
}

Json offerRow(const Offer& offer, int displayOrder)
{
    // A unit id of 0 means that the offer shows no unit, and the picture's name stays empty.
    const std::string unitPicture =
        offer.displayUnitId ? "offer-unit-" + std::to_string(offer.displayUnitId) + ".png" : "";
    // The product id is wrapped in a list of one, or left as an empty list when the offer has
    // none.
    return Json::object({
        {"id", offer.id},
        {"wid", offer.id},
        {"name", offer.name},
        {"description", offer.description},
        {"icon_img", offer.picture},
        {"price", offer.price},
        {"display_price", offer.usualPrice},
        {"price_apps_store_product_ids", offer.productId ? Json::array({offer.productId}) : Json::array()},
        {"display_unit_id", offer.displayUnitId},
        {"display_unit_img", unitPicture},
        {"restriction_int", offer.audience},
        {"unlock_stage_id", offer.unlockStageId},
        {"daily_limit", offer.dailyLimit},
        {"total_limit", offer.totalLimit},
        {"time_limit", offer.seconds},
        {"published", kLongAgo},
        {"expired", ""},
        {"display_order", displayOrder},
    });
}

Json productRow(const Product& product)
{
    // A product that grants no prism is marked as standing behind an offer; one with any prism is
    // a package in its own right.
    return Json::object({
        {"id", product.id},
        {"product_id", product.storeId},
        {"description", product.description},
        {"img", product.picture},
        {"point", product.prism},
        {"point_first_time", product.firstTimePrism},
        {"tag_type", product.tag},
        {"store", "google"},
        {"status_int", product.prism > 0 ? ProductStatus::Package : ProductStatus::BehindOffer},
        {"release_date", kLongAgo},
    });
}

} // namespace

Json shopCategory(const World& world, int week)
{
    Json summons = Json::object();
    Json carousels = Json::object();
    // Shared by banners and offers: with three banners, these get 1 to 3 and the first offer 4.
    // All rows of one banner carry the same number.
    int order = 0;
    for (const SummonBanner& banner : world.banners) {
        summons.set(std::to_string(banner.id), summonRows(world, banner, ++order, week));
        carousels.set(std::to_string(banner.id), carouselRows(banner));
    }
    return Json::object({
        {"gacha_item", summons},
        {"gacha_carousel", carousels},
        {"sale_item", rowsOf(world.offers, [&](const Offer& offer) { return offerRow(offer, ++order); })},
    });
}

Json purchaseCategory(const World& world)
{
    return Json::object({{"apps_store_product", rowsOf(world.products, productRow)}});
}

} // namespace server::master
