#include "server/master/Categories.h"

namespace server::master {
namespace {

enum class ProductStatus { Package = 1, BehindOffer = 2 };

constexpr int kOfferedToEveryone = 1;

Json carouselRows(const SummonBanner& banner)
{
    Json rows = Json::array();
    for (const SummonTier& tier : banner.tiers)
        for (int unitId : tier.unitIds)
            rows.push(Json::object({{"game_item_id", World::gameItemIdOfUnit(unitId)}}));
    return rows;
}

Json summonRows(const World& world, const SummonBanner& banner, int displayOrder)
{
    Json rows = Json::array();
    const std::size_t carouselLength = carouselRows(banner).size();
    for (const Summon& summon : world.summons) {
        if (summon.bannerId != banner.id)
            continue;
        rows.push(Json::object({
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
            {"carousel_display", carouselLength},
            {"published", kLongAgo},
            {"expired", ""},
            {"display_order", displayOrder},
        }));
    }
    return rows;
}

Json offerRow(const Offer& offer, int displayOrder)
{
    const std::string unitPicture =
        offer.displayUnitId ? "offer-unit-" + std::to_string(offer.displayUnitId) + ".png" : "";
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
        {"restriction_int", kOfferedToEveryone},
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

Json shopCategory(const World& world)
{
    Json summons = Json::object();
    Json carousels = Json::object();
    int order = 0;
    for (const SummonBanner& banner : world.banners) {
        summons.set(std::to_string(banner.id), summonRows(world, banner, ++order));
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
