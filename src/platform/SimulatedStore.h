// The desktop's store: it sells any product it is asked about, and takes no money. Purchases are kept on disk until
// they are consumed.
#pragma once

#include "engine/core/KeyValueStore.h"
#include "platform/StorePlugin.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class SimulatedStore final : public StorePlugin {
public:
    static constexpr const char* kPluginName = "IAPGooglePlayX";

    explicit SimulatedStore(const std::filesystem::path& purchasesFile);

    void configure(const StoreInfo& developerInfo) override;
    void setResultListener(PayResultListener* listener) override { *listener_ = listener; }
    void setDebugMode(bool debug) override { debug_ = debug; }
    bool callBool(const std::string& name) override;
    void call(const std::string& name, const std::string& parameter) override;
    void pay(const StoreInfo& productInfo) override;

    /// How the store answers from now on, for tests.
    void setBillingSupported(bool supported) { billingSupported_ = supported; }
    void setPayResult(PayResult result) { payResult_ = result; }
    void setProductsResult(ProductsResult result) { productsResult_ = result; }
    std::vector<std::string> unconsumedProducts() const;

private:
    void requestProducts(const std::string& productIds);
    void consume(const std::string& productId);
    void reportPayment(PayResult result, const std::string& text, const StoreInfo& info);
    void report(std::function<void(PayResultListener&)> result);
    /// The success text of each unconsumed purchase, by product id.
    eng::ValueMap receipts() const;

    eng::KeyValueStore file_;
    /// Shared so that a result still on its way can tell that the store has gone.
    std::shared_ptr<PayResultListener*> listener_ = std::make_shared<PayResultListener*>();
    bool debug_ = false;
    bool billingSupported_ = true;
    PayResult payResult_ = PayResult::Success;
    ProductsResult productsResult_ = ProductsResult::Success;
};

/// The running platform's store.
SimulatedStore& simulatedStore();

} // namespace platform
