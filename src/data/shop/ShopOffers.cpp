// Which summons, sale items and limited-time offers are on for the player now. Schedules are UTC texts, which sort
// as their times do, and are compared with the device clock.

#include "data/shop/ShopManager.h"

#include "data/Tables.h"
#include "data/item/GameManager.h"
#include "data/purchase/PurchaseManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

namespace {

// A single item fills both halves of the pair. An empty list gives two default records with id -1,
// which is how getActive recognizes a group with nothing on offer.
GachaPair firstAndLast(const std::vector<GachaItemData>& items)
{
    return items.empty() ? GachaPair{} : GachaPair{items.front(), items.back()};
}

bool admits(SaleRestriction restriction, int uid)
{
    // Splits players by the parity of their uid: 7 gets the odd offers, 8 the even ones. Nobody
    // and unlisted numbers end in the default branch.
    switch (restriction) {
    case SaleRestriction::Everyone:
        return true;
    case SaleRestriction::OddUid:
        return uid % 2 != 0;
    case SaleRestriction::EvenUid:
        return uid % 2 == 0;
    default:
        return false;
    }
}

// A limit of 0 or less means no limit. With a limit of 3, a count of 2 may still buy and a count
// of 3 may not.
bool hasReached(int limit, int count)
{
    return limit > 0 && count >= limit;
}

} // namespace

std::vector<GachaItemData> ShopManager::gachaItemsOnNow(int wid) const
{
    const std::string now = Util::getCurrentTime();
    // Works on a copy, so that removing the items that are off leaves the loaded table intact.
    std::vector<GachaItemData> items = findOrEmpty(gachaItemsByWid, wid);
    // An item without an end is on as soon as it has a publication time, even one that lies ahead.
    std::erase_if(items, [&](const GachaItemData& item) {
        // Both bounds are strict, so an item with an end is off when the clock's text equals its
        // publication or its end. checkActiveSaleItem counts both bounds in.
        return item.published.empty() || (!item.expired.empty() && !(item.published < now && now < item.expired));
    });
    return items;
}

GachaPair ShopManager::getActiveHelper(int wid) const
{
    return firstAndLast(gachaItemsOnNow(wid));
}

std::vector<GachaPair> ShopManager::getActive() const
{
    std::vector<GachaPair> groups;
    for (const auto& [wid, items] : gachaItemsByWid) {
        if (GachaPair pair = getActiveHelper(wid); pair.first.id > 0)
            groups.push_back(std::move(pair));
    }
    // Groups are ordered by their first qualifying item. The stable sort leaves groups of equal
    // display order by ascending wid, the order in which the map yields them.
    std::ranges::stable_sort(groups, {}, [](const GachaPair& pair) { return pair.first.displayOrder; });
    return groups;
}

GachaPair ShopManager::getGachaPairByWid(int wid, PriceType priceType, int balance) const
{
    // A player above the maximum has no room rather than a negative amount: a maximum of 50 with
    // 53 units gives 0.
    const int room = std::max(userManager().getUserData().maxUnit - unitManager().getUserUnitsCount(), 0);
    std::vector<GachaItemData> payable;
    for (const GachaItemData& item : gachaItemsOnNow(wid)) {
        if (item.priceType != priceType || item.price > balance)
            continue;
        // Stops instead of skipping, so items behind the first one that does not fit are not
        // considered, which suits rows in ascending pull count. With pull counts 1 and 10 and room
        // for 5, only the first is kept and fills both halves of the pair. Room limits only
        // summons paid with gacha points.
        if (priceType == PriceType::GachaPoint && item.pullCount > room)
            break;
        payable.push_back(item);
    }
    return firstAndLast(payable);
}

int ShopManager::getTotalGachaCount() const
{
    const std::vector<GachaPair> groups = getActive();
    int count = 0;
    // For each currency, the first group in display order whose first item uses it sets the price.
    // Balances of 1250 and 90 at prices of 300 and 40 give 4 + 2 = 6.
    for (const PriceType type : {PriceType::GachaPoint, PriceType::WalletPoint}) {
        const auto group = std::ranges::find(groups, type, [](const GachaPair& pair) { return pair.first.priceType; });
        // The price check also keeps a free item from causing a division by zero.
        if (group != groups.end() && group->first.price > 0)
            count += getCurrentPointByPriceType(type) / group->first.price;
    }
    return count;
}

std::vector<GachaCarouselData> ShopManager::getGachaCarouselByGachaItem(const GachaItemData& item) const
{
    std::vector<GachaCarouselData> entries = findOrEmpty(gachaCarouselsByWid, item.wid);
    // Cut before the shuffle, so the same leading entries are shown each time and only their order
    // changes. The clamp keeps resize from adding empty entries: a display count of 10 with 6
    // entries leaves 6.
    entries.resize(std::clamp(item.carouselDisplay, 0, static_cast<int>(entries.size())));
    // A Fisher-Yates shuffle: each entry changes places with one at an index from 0 up to its own,
    // so entry 2 may go to 0 or 1 or stay.
    for (std::size_t i = 1; i < entries.size(); ++i)
        std::swap(entries[i], entries[lrand48() % (i + 1)]);
    return entries;
}

std::pair<int, int> ShopManager::getBoundingRarity(int wid) const
{
    std::set<int> rarities;
    for (const GachaCarouselData& entry : findOrEmpty(gachaCarouselsByWid, wid)) {
        const GameItemData item = gameManager().getGameItemById(entry.gameItemId);
        if (item.itemType == GameItemType::Unit)
            rarities.insert(unitManager().getUnitInfoByUnitId(item.itemId).rarity);
    }
    // Without this return, the iterators below would be dereferenced on an empty set. The set is
    // sorted, so its two ends are the lowest and highest rarity.
    if (rarities.empty())
        return {-1, -1};
    return {*rarities.begin(), *rarities.rbegin()};
}

bool ShopManager::checkActiveSaleItem(const SaleItemData& item, const UserData& user, bool billing) const
{
    const std::string now = Util::getCurrentTime();
    const PurchaseHistoryData history = getPurchaseHistoryByWid(item.wid);
    const bool soldOut =
        hasReached(item.totalLimit, history.count) || hasReached(item.dailyLimit, history.currentDailyCount);
    // Only items tied to store products need billing, so those priced in Prism stay on offer on a
    // device without it.
    const bool payable = billing || item.priceAppsStoreProductIds.empty();
    const bool running = item.published <= now && (item.expired.empty() || now <= item.expired);
    const bool active = admits(item.restriction, user.uid) && !soldOut && payable && running;
    eng::log(eng::format("----------- sale_item_id: %d wid: %d, total_limit: %d, count: %d, daily_limit: %d, "
                         "daily_count: %d, active: %d",
                         item.id, item.wid, item.totalLimit, history.count, item.dailyLimit, history.currentDailyCount,
                         active));
    return active;
}

std::vector<SaleItemData> ShopManager::getActiveSaleItem() const
{
    const UserData user = userManager().getUserData();
    const bool billing = purchaseManager().isBillSupported();
    std::vector<SaleItemData> items;
    for (const auto& [id, item] : saleItemsById) {
        // Limited-time offers are left to getActiveLimitedTimeSaleItem, which also demands a
        // running countdown.
        if (item.unlockStageId <= 0 && checkActiveSaleItem(item, user, billing))
            items.push_back(item);
    }
    // The id comes last to settle ties, since this sort is not stable.
    std::ranges::sort(items, {},
                      [](const SaleItemData& item) { return std::tie(item.displayOrder, item.expired, item.id); });
    return items;
}

std::vector<UserSaleItemCountdownData> ShopManager::getActiveLimitedTimeSaleItem() const
{
    const UserData user = userManager().getUserData();
    const bool billing = purchaseManager().isBillSupported();
    const std::string now = Util::getCurrentTime();
    std::vector<UserSaleItemCountdownData> countdowns;
    for (const auto& [saleItemId, countdown] : saleCountdownsBySaleItemId) {
        // The sale item's schedule and the player's own countdown must both be running. A
        // countdown whose sale item is not in the table meets the default record, whose
        // restriction is Nobody, and is left out.
        if (checkActiveSaleItem(getSaleItemById(saleItemId), user, billing) && now < countdown.expired)
            countdowns.push_back(countdown);
    }
    std::ranges::sort(countdowns, {}, [this](const UserSaleItemCountdownData& countdown) {
        // A tuple of copies, unlike the std::tie above, because the sale item looked up here is a
        // temporary that is gone before the comparison.
        return std::tuple(getSaleItemById(countdown.saleItemId).displayOrder, countdown.expired, countdown.saleItemId);
    });
    return countdowns;
}

UserSaleItemCountdownData ShopManager::getActiveNewLimitedTimeSaleItem() const
{
    // The empty record is also marked as not viewed, so a caller must check its id to tell whether
    // an offer was found.
    return findOrEmpty(getActiveLimitedTimeSaleItem(), &UserSaleItemCountdownData::viewed, false);
}
