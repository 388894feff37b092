// The shop's tables and plain lookups. What is on offer is in ShopOffers.cpp, buying in ShopRequests.cpp.

#include "data/shop/ShopManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/user/UserManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <algorithm>

using namespace eng;

namespace {

// The price type is converted without a range check, so a number that PriceType does not list is
// kept as it came. getPriceTypeIcon and getCurrentPointByPriceType log such a value and fall back.
GachaItemData readGachaItem(const Value& row)
{
    return {.id = row["id"].asInt(),
            .wid = row["wid"].asInt(),
            .name = row["name"].asString(),
            .description = row["description"].asString(),
            .iconImg = row["icon_img"].asString(),
            .pullCount = row["pull_count"].asInt(),
            .specialCount = row["special_count"].asInt(),
            .priceType = PriceType{row["price_type_int"].asInt()},
            .price = row["price"].asInt(),
            .dailyLimit = row["daily_limit"].asInt(),
            .totalLimit = row["total_limit"].asInt(),
            .carouselDisplay = row["carousel_display"].asInt(),
            .published = row["published"].asString(),
            .expired = row["expired"].asString(),
            .displayOrder = row["display_order"].asInt()};
}

GachaCarouselData readCarouselEntry(const Value& row)
{
    return {.gameItemId = row["game_item_id"].asInt()};
}

// A restriction number outside SaleRestriction is kept too, and later falls into the default
// branch of admits, which offers the item to nobody.
SaleItemData readSaleItem(const Value& row)
{
    return {.id = row["id"].asInt(),
            .wid = row["wid"].asInt(),
            .name = row["name"].asString(),
            .description = row["description"].asString(),
            .iconImg = row["icon_img"].asString(),
            .price = row["price"].asInt(),
            .priceAppsStoreProductIds = readInts(row["price_apps_store_product_ids"]),
            .displayPrice = row["display_price"].asInt(),
            .displayUnitId = row["display_unit_id"].asInt(),
            .displayUnitImg = row["display_unit_img"].asString(),
            .restriction = SaleRestriction{row["restriction_int"].asInt()},
            .unlockStageId = row["unlock_stage_id"].asInt(),
            .dailyLimit = row["daily_limit"].asInt(),
            .totalLimit = row["total_limit"].asInt(),
            .timeLimit = row["time_limit"].asInt(),
            .published = row["published"].asString(),
            .expired = row["expired"].asString(),
            .displayOrder = row["display_order"].asInt()};
}

// The end comes in two forms with different uses: the text is compared with the device clock when
// running offers are listed, and the timestamp gives the seconds left by the server's clock.
UserSaleItemCountdownData readCountdown(const Value& row)
{
    return {.id = row["id"].asInt(),
            .uid = row["uid"].asInt(),
            .saleItemId = row["sale_item_id"].asInt(),
            .viewed = row["viewed"].asBool(),
            .expired = row["expired"].asString(),
            .expiredTimestamp = row["expired_timestamp"].asInt()};
}

PurchaseHistoryData readPurchaseHistory(const Value& row)
{
    return {.id = row["id"].asInt(),
            .uid = row["uid"].asInt(),
            .wid = row["wid"].asInt(),
            .count = row["count"].asInt(),
            .currentDailyCount = row["current_daily_count"].asInt()};
}

FirstTimeSpendingData readFirstTimeSpending(const Value& row)
{
    return {.uid = row["uid"].asInt(),
            .requestId = row["request_id"].asInt(),
            .appsStoreProductId = row["apps_store_product_id"].asInt(),
            .created = row["created"].asString(),
            .createdTimestamp = row["created_timestamp"].asInt()};
}

/// Reads a map from group ids, written as text, to lists of rows.
template <typename Record>
std::map<int, std::vector<Record>> readGroups(const Value& groups, Record (*read)(const Value&))
{
    std::map<int, std::vector<Record>> table;
    // The map's keys are texts, so each is wrapped in a Value to be read as a number: "12" becomes
    // 12. The order of rows within a group matters later, because a GachaPair is made of the first
    // and last qualifying items.
    for (const auto& [wid, rows] : groups.asMap())
        table[Value(wid).asInt()] = readRows(rows, read);
    return table;
}

} // namespace

// DataManager holds the instance and must have it in place before the first call, because the
// pointer is dereferenced at once.
ShopManager& shopManager()
{
    return *dataManager().getShopManager();
}

// The three sections do not depend on one another, so their order is free. Each load assigns its
// table whole, and entries that the new master data lacks disappear.
void ShopManager::loadMaster(const Value& master)
{
    loadGachaItem(master["gacha_item"]);
    loadGachaCarousel(master["gacha_carousel"]);
    loadSaleItem(master["sale_item"]);
}

void ShopManager::loadGachaItem(const Value& groups)
{
    gachaItemsByWid = readGroups(groups, readGachaItem);
}

void ShopManager::loadGachaCarousel(const Value& groups)
{
    gachaCarouselsByWid = readGroups(groups, readCarouselEntry);
}

void ShopManager::loadSaleItem(const Value& rows)
{
    // When two rows carry the same id, the later one is kept.
    saleItemsById = indexBy(readRows(rows, readSaleItem), &SaleItemData::id, Keep::Last);
}

// These tables are also replaced one at a time after requests: the countdowns when an offer has
// been viewed, the purchase history after a purchase. Each load discards the old table, so the
// rows must be the player's complete list and not just the changes.
void ShopManager::loadUserMasterData(const Value& data)
{
    loadUserSaleItemCountdown(data["user_sale_item_countdown"]);
    loadPurchaseHistory(data["purchase_history"]);
    loadFirstTimeSpending(data["first_time_spending"]);
}

void ShopManager::loadUserSaleItemCountdown(const Value& rows)
{
    // Keyed by the sale item and not by the countdown's own id, so a sale item has at most one
    // countdown.
    saleCountdownsBySaleItemId =
        indexBy(readRows(rows, readCountdown), &UserSaleItemCountdownData::saleItemId, Keep::Last);
}

void ShopManager::loadPurchaseHistory(const Value& rows)
{
    // Keyed by group, because limits are counted per group: sale items that share a wid also share
    // their counts.
    purchaseHistoryByWid = indexBy(readRows(rows, readPurchaseHistory), &PurchaseHistoryData::wid, Keep::Last);
}

void ShopManager::loadFirstTimeSpending(const Value& rows)
{
    firstTimeSpendingByProductId =
        indexBy(readRows(rows, readFirstTimeSpending), &FirstTimeSpendingData::appsStoreProductId, Keep::Last);
}

GachaItemData ShopManager::getGachaItemById(int id) const
{
    // The table is keyed by group, so finding an item by its own id means searching group after
    // group.
    for (const auto& [wid, items] : gachaItemsByWid) {
        if (const auto item = std::ranges::find(items, id, &GachaItemData::id); item != items.end())
            return *item;
    }
    // The default record has id -1, by which a caller can tell that nothing was found.
    return {};
}

PurchaseHistoryData ShopManager::getPurchaseHistoryByWid(int wid) const
{
    // A group without a history gives counts of 0, so none of its limits above 0 is reached.
    return findOrEmpty(purchaseHistoryByWid, wid);
}

SaleItemData ShopManager::getSaleItemById(int id) const
{
    return findOrEmpty(saleItemsById, id);
}

UserSaleItemCountdownData ShopManager::getUserSaleCountdownBySaleItemId(int saleItemId) const
{
    return findOrEmpty(saleCountdownsBySaleItemId, saleItemId);
}

int ShopManager::getSaleItemExpireCountdown(const UserSaleItemCountdownData& countdown) const
{
    return dataManager().secondsUntil(countdown.expiredTimestamp);
}

bool ShopManager::isFirstTimeSpender(const AppsStoreProduct& product) const
{
    // Both conditions are needed: a product without a first-time bonus gives false even to a
    // player who has never bought it. The history is kept per product, so having had the bonus of
    // one package does not use up that of another.
    return product.pointFirstTime > 0 && !firstTimeSpendingByProductId.contains(product.id);
}

std::string ShopManager::getPriceTypeIcon(PriceType type)
{
    if (type == PriceType::WalletPoint)
        return "icon_currency.png";
    // An invalid type is logged but still gets the pod key icon, so the caller receives a file
    // name in every case.
    if (type != PriceType::GachaPoint)
        eng::log(format("------- get_price_type invalid price_type: %d", static_cast<int>(type)));
    return "icon_pod_key.png";
}

int ShopManager::getCurrentPointByPriceType(PriceType type) const
{
    if (type == PriceType::GachaPoint)
        return userManager().getUserData().gachaPoint;
    if (type == PriceType::WalletPoint)
        return userManager().getUserData().walletPoint;
    // A balance of 0 for an invalid type lets callers go on as if the player had nothing to spend.
    eng::log(format("------- get_current_point_by_price_type invalid price_type: %d", static_cast<int>(type)));
    return 0;
}
