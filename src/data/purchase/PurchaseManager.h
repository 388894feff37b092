#pragma once

#include "data/purchase/AppsStoreProduct.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"
#include "platform/StorePlugin.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// Sells packages and offers for real money: the store takes the payment, our server grants the goods, and only then
/// is the purchase consumed. One that the server never ruled on stays with the store, which reports it again after
/// the next set-up.
class PurchaseManager : public platform::PayResultListener {
public:
    /// `ruled` tells that the server itself accepted or refused the purchase.
    using FulfilmentCallback = std::function<void(ManagerRequest::Status status, bool ruled)>;

    PurchaseManager() = default;
    PurchaseManager(const PurchaseManager&) = delete;
    PurchaseManager& operator=(const PurchaseManager&) = delete;
    ~PurchaseManager() override;

    void loadMaster(const eng::Value& master);
    /// Connects to the store.
    void setupInAppPurchaseProtocal();
    bool isBillSupported() const;
    /// Makes sure that the products carry the store's names and prices.
    void setupInAppPurchaseProducts(ManagerRequest::StatusCallback onDone);

    std::vector<AppsStoreProduct> getIapProducts() const { return products_; }
    /// Only those that have a price from the store.
    std::vector<AppsStoreProduct> getIapProducts(ProductStatus status) const;
    AppsStoreProduct getIapProductByProductId(const std::string& productId) const;
    /// The product of the first id that is known.
    AppsStoreProduct getFirstAppStoreProduct(const std::vector<int>& ids) const;

    /// For an unknown product nothing starts and `onDone` is not called.
    void purchaseIapPackage(const std::string& productId, ManagerRequest::StatusCallback onDone);
    /// Whether a purchase ended because the store refused it or the player cancelled, so that nothing was paid. A
    /// paid purchase that our server refused has the same code.
    static bool isDeclinedInStore(const ManagerRequest::Status& status);

    void onPayResult(platform::PayResult result, const std::string& text, const platform::StoreInfo& info) override;
    void onRequestProductsResult(platform::ProductsResult result,
                                 const std::vector<platform::StoreInfo>& products) override;

private:
    static void finish(ManagerRequest::StatusCallback& waiting, const ManagerRequest::Status& status);
    void applyStoreListing(const platform::StoreInfo& listing);
    void handlePurchaseSuccess(const std::string& text);
    void postPurchaseFullFillGoogle(const std::string& packageName, const std::string& productId,
                                    const std::string& jsonData, const std::string& signature,
                                    const std::string& transactionId, FulfilmentCallback onDone);
    void trackPurchaseEvent(const std::string& transactionId, const std::string& productId);
    void sendPendingReports();

    std::vector<AppsStoreProduct> products_;
    /// Purchases made before the prices were known: product ids by transaction id.
    std::map<std::string, std::string> pendingReports_;
    platform::StorePlugin* store_ = nullptr;
    ManagerRequest::StatusCallback onSetUp_;
    ManagerRequest::StatusCallback onPurchased_;
};

PurchaseManager& purchaseManager();
