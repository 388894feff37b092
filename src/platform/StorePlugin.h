// What the game sees of the platform's store. Main thread only; results always arrive later, never inside a call.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

using StoreInfo = std::map<std::string, std::string>;

enum class PayResult { Success = 0, Failure = 1, Cancelled = 2, TimedOut = 3 };
enum class ProductsResult { Success = 0, Failure = 1, TimedOut = 2 };

class PayResultListener {
public:
    virtual ~PayResultListener() = default;

    /// On success the text is "package name|product id|purchase data|signature|transaction id".
    virtual void onPayResult(PayResult result, const std::string& text, const StoreInfo& info) = 0;
    /// Each product has "productId", "productName", "productPrice", "productPriceUnit", "productPriceUnitCode" and
    /// "productDesc".
    virtual void onRequestProductsResult(ProductsResult result, const std::vector<StoreInfo>& products) = 0;
};

class StorePlugin {
public:
    virtual ~StorePlugin() = default;

    /// Sets the store up. Every purchase that was paid for but not consumed is then reported again as a success.
    virtual void configure(const StoreInfo& developerInfo) = 0;
    /// The listener is not owned; null stops the results.
    virtual void setResultListener(PayResultListener* listener) = 0;
    virtual void setDebugMode(bool debug) = 0;

    /// Knows "isBillingSupported"; any other name gives false.
    virtual bool callBool(const std::string& name) = 0;
    /// Knows "requestProducts" (product ids joined by ",") and "consumePurchase" (a product id).
    virtual void call(const std::string& name, const std::string& parameter) = 0;
    /// Starts the payment for the product under "IAPId".
    virtual void pay(const StoreInfo& productInfo) = 0;
};

/// The plug-in of that name ("IAPGooglePlayX"), owned by the platform; null when there is none.
StorePlugin* loadStorePlugin(const std::string& name);
/// Forgets the plug-in's listener. Harmless when the platform has stopped.
void unloadStorePlugin(const std::string& name);

} // namespace platform
