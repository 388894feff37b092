#pragma once

#include <string>
#include <vector>

/// Who is offered a sale item.
enum class SaleRestriction { Nobody = 0, Everyone = 1, OddUid = 2, EvenUid = 3 };

/// A sale item or a limited-time offer.
struct SaleItemData {
    int id = -1;
    int wid = 0; ///< The group under which its purchases are counted.
    std::string name;
    std::string description;
    std::string iconImg;
    int price = 0;
    std::vector<int> priceAppsStoreProductIds; ///< Empty when the price is in Prism.
    int displayPrice = 0;
    int displayUnitId = 0;
    std::string displayUnitImg;
    SaleRestriction restriction = SaleRestriction::Nobody;
    int unlockStageId = 0; ///< Above 0 for a limited-time offer.
    int dailyLimit = 0;    ///< 0 for none.
    int totalLimit = 0;    ///< 0 for none.
    int timeLimit = 0;
    std::string published;
    std::string expired; ///< Empty for no end.
    int displayOrder = 0;
};

/// The time that the player has left to take a limited-time offer.
struct UserSaleItemCountdownData {
    int id = -1;
    int uid = 0;
    int saleItemId = 0;
    bool viewed = false;
    std::string expired;
    int expiredTimestamp = 0;
};

/// How often the player has bought from a summon or sale group.
struct PurchaseHistoryData {
    int id = -1;
    int uid = 0;
    int wid = 0;
    int count = 0;
    int currentDailyCount = 0;
};

/// A store package whose first-purchase bonus the player has had.
struct FirstTimeSpendingData {
    int uid = 0;
    int requestId = 0;
    int appsStoreProductId = 0;
    std::string created;
    int createdTimestamp = 0;
};
