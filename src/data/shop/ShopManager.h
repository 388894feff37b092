#pragma once

#include "data/purchase/AppsStoreProduct.h"
#include "data/shop/GachaItemData.h"
#include "data/shop/SaleItemData.h"
#include "data/user/UserData.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// Everything that the player buys inside the game: summons, sale items, limited-time offers, refills and continues.
/// It decides what is on offer now and sends the purchases; paying real money is PurchaseManager's part.
class ShopManager {
public:
    static inline const std::string PRICE_TYPE_GACHA_POINT = "gacha_point";
    static inline const std::string PRICE_TYPE_WALLET_POINT = "wallet_point";
    static inline const std::string ORDER_STATUS_SUCCESS = "success";
    static inline const std::string ORDER_STATUS_CANCEL = "cancel";
    static inline const std::string ORDER_STATUS_FAIL = "fail";
    static inline const std::string ENABLE_BACK_BUTTON_GACHA = "enable_back_button_gacha";

    void loadMaster(const eng::Value& master);
    void loadUserMasterData(const eng::Value& data);
    void loadUserSaleItemCountdown(const eng::Value& rows);
    void loadFirstTimeSpending(const eng::Value& rows);

    static std::string getPriceTypeIcon(PriceType type);
    int getCurrentPointByPriceType(PriceType type) const;
    PurchaseHistoryData getPurchaseHistoryByWid(int wid) const;
    bool isFirstTimeSpender(const AppsStoreProduct& product) const;

    // Summons

    GachaItemData getGachaItemById(int id) const;
    /// The groups on offer now, in display order.
    std::vector<GachaPair> getActive() const;
    /// The group's items that are on now; empty records when there are none.
    GachaPair getActiveHelper(int wid) const;
    /// The group's items that are on now and that the balance pays for.
    GachaPair getGachaPairByWid(int wid, PriceType priceType, int balance) const;
    /// How many summons the player's balances pay for.
    int getTotalGachaCount() const;
    /// Shuffled anew on every call.
    std::vector<GachaCarouselData> getGachaCarouselByGachaItem(const GachaItemData& item) const;
    /// The lowest and highest rarity in the group's carousel; (-1, -1) when it holds no unit.
    std::pair<int, int> getBoundingRarity(int wid) const;

    // Sale items and limited-time offers

    SaleItemData getSaleItemById(int id) const;
    UserSaleItemCountdownData getUserSaleCountdownBySaleItemId(int saleItemId) const;
    /// Seconds left by the server's clock, never below 0.
    int getSaleItemExpireCountdown(const UserSaleItemCountdownData& countdown) const;
    bool checkActiveSaleItem(const SaleItemData& item, const UserData& user, bool billing) const;
    std::vector<SaleItemData> getActiveSaleItem() const;
    std::vector<UserSaleItemCountdownData> getActiveLimitedTimeSaleItem() const;
    /// The first running offer that the player has not seen, or the empty record.
    UserSaleItemCountdownData getActiveNewLimitedTimeSaleItem() const;

    // Requests

    void postSummon(int gachaItemId, ManagerRequest::DataCallback<std::vector<ResultUnit>> onDone);
    void postStaminaRecover(ManagerRequest::StatusCallback onDone);
    void postExpandInventory(ManagerRequest::StatusCallback onDone);
    /// Blocks for the exchange.
    ManagerRequest::Status postContinue();
    void postSaleItemPurchase(int saleItemId, ManagerRequest::StatusCallback onDone);
    void postLimitedTimePurchase(int saleItemId, ManagerRequest::StatusCallback onDone);
    void postLimitedTimeViewed(int saleItemId, ManagerRequest::StatusCallback onDone);

    // A store payment stands between a start and an end request; `orderStatus` is one of the ORDER_STATUS texts.
    void postStartSaleItemPurchaseRealMoney(int saleItemId, ManagerRequest::StatusCallback onDone);
    void postEndSaleItemPurchaseRealMoney(int saleItemId, const std::string& orderStatus,
                                          ManagerRequest::StatusCallback onDone);
    void postStartLimitedTimePurchaseRealMoney(int saleItemId, ManagerRequest::StatusCallback onDone);
    void postEndLimitedTimePurchaseRealMoney(int saleItemId, const std::string& orderStatus,
                                             ManagerRequest::StatusCallback onDone);

    /// Applies everything that a purchase can change.
    void updateShopUser(const eng::Value& answer);

private:
    void loadGachaItem(const eng::Value& groups);
    void loadGachaCarousel(const eng::Value& groups);
    void loadSaleItem(const eng::Value& rows);
    void loadPurchaseHistory(const eng::Value& rows);
    std::vector<GachaItemData> gachaItemsOnNow(int wid) const;

    std::map<int, std::vector<GachaItemData>> gachaItemsByWid;
    std::map<int, std::vector<GachaCarouselData>> gachaCarouselsByWid;
    std::map<int, PurchaseHistoryData> purchaseHistoryByWid;
    std::map<int, SaleItemData> saleItemsById;
    std::map<int, UserSaleItemCountdownData> saleCountdownsBySaleItemId;
    std::map<int, FirstTimeSpendingData> firstTimeSpendingByProductId;
};

ShopManager& shopManager();
