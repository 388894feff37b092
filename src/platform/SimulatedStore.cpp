/*
 * Imitates a shop by approving payments and keeping a receipt per product in a file until the
 * product is consumed. A payment stores the receipt and then reports it; configuring reports the
 * stored ones again, so a purchase the game never finished is not lost. Results go through one
 * function that posts them to the main thread, where the listener is looked up only on arrival.
 */
#include "platform/SimulatedStore.h"

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

#include <Poco/StringTokenizer.h>
#include <Poco/UUIDGenerator.h>

#include <map>

namespace platform {

namespace {

constexpr const char* kPackageName = "com.dunmarek.tolvane";
constexpr const char* kDefaultPrice = "4.99";
constexpr const char* kReceiptsKey = "unconsumed";

/// Like a real store, this one keeps the prices itself. A product that is new to content/world/shop.json needs a row
/// here; until it has one it sells at the default price.
std::string priceOf(const std::string& productId)
{
    static const std::map<std::string, std::string> prices = {
        {"tolvane.prism.5", "0.99"},    {"tolvane.prism.30", "4.99"},   {"tolvane.prism.65", "9.99"},
        {"tolvane.prism.140", "19.99"}, {"tolvane.prism.380", "49.99"}, {"tolvane.offer.miner", "4.99"},
        {"tolvane.offer.hero", "9.99"},
    };
    const auto found = prices.find(productId);
    return found != prices.end() ? found->second : kDefaultPrice;
}

StoreInfo describeProduct(const std::string& productId)
{
    return {
        {"productId", productId},  {"productName", productId},      {"productPrice", priceOf(productId)},
        {"productPriceUnit", "$"}, {"productPriceUnitCode", "USD"}, {"productDesc", "Simulated: no money is taken."}};
}

// Builds the five parts of a success text, joined by "|". The same random id appears in the JSON
// and at the end.
std::string newReceipt(const std::string& productId)
{
    const auto transactionId = Poco::UUIDGenerator().createRandom().toString();
    // Seconds become milliseconds in 64 bits: 1,700,000,000 becomes 1,700,000,000,000, which 32
    // bits cannot hold.
    const auto data = eng::toJson(eng::ValueMap{{"orderId", transactionId},
                                                {"packageName", kPackageName},
                                                {"productId", productId},
                                                {"purchaseTime", std::int64_t{eng::Clock::now()} * 1000}});
    return kPackageName + ("|" + productId) + "|" + data + "|simulated|" + transactionId;
}

} // namespace

SimulatedStore::SimulatedStore(const std::filesystem::path& purchasesFile) : file_(purchasesFile) {}

void SimulatedStore::configure(const StoreInfo&)
{
    for (const auto& [productId, receipt] : receipts())
        reportPayment(PayResult::Success, receipt.asString(), {{"IAPId", productId}});
}

bool SimulatedStore::callBool(const std::string& name)
{
    return name == "isBillingSupported" && billingSupported_;
}

void SimulatedStore::call(const std::string& name, const std::string& parameter)
{
    if (name == "requestProducts")
        requestProducts(parameter);
    else if (name == "consumePurchase")
        consume(parameter);
}

void SimulatedStore::pay(const StoreInfo& productInfo)
{
    const auto id = productInfo.find("IAPId");
    // Both refusals return before the receipts are touched, so a failed payment leaves the file as
    // it was.
    if (!billingSupported_ || id == productInfo.end() || id->second.empty())
        return reportPayment(PayResult::Failure, "The product cannot be sold", productInfo);
    if (payResult_ != PayResult::Success)
        return reportPayment(payResult_, "The payment was not made", productInfo);

    // Purchases are consumed by product, so one that is still owned is handed over again rather than sold twice.
    auto owned = receipts();
    // emplace keeps an existing entry: paying twice for tolvane.prism.5 before it is consumed
    // gives the first receipt, with its transaction id, both times.
    const auto receipt = owned.emplace(id->second, newReceipt(id->second)).first->second.asString();
    // Saved before it is reported, so a receipt the game never gets to handle is there for the
    // next configure.
    file_.set(kReceiptsKey, owned);
    if (debug_)
        eng::log("Simulated store: approved " + id->second + " without payment");
    reportPayment(PayResult::Success, receipt, productInfo);
}

std::vector<std::string> SimulatedStore::unconsumedProducts() const
{
    std::vector<std::string> productIds;
    for (const auto& [productId, receipt] : receipts())
        productIds.push_back(productId);
    return productIds;
}

void SimulatedStore::requestProducts(const std::string& productIds)
{
    std::vector<StoreInfo> products;
    // Empty ids are dropped, so "a,,b" gives two products. A result other than success goes out
    // with an empty list.
    if (productsResult_ == ProductsResult::Success)
        for (const auto& id : Poco::StringTokenizer(productIds, ",", Poco::StringTokenizer::TOK_IGNORE_EMPTY))
            products.push_back(describeProduct(id));
    report([result = productsResult_, products](PayResultListener& listener) {
        listener.onRequestProductsResult(result, products);
    });
}

void SimulatedStore::consume(const std::string& productId)
{
    if (auto owned = receipts(); owned.erase(productId) > 0)
        file_.set(kReceiptsKey, owned);
}

void SimulatedStore::reportPayment(PayResult result, const std::string& text, const StoreInfo& info)
{
    // Captures copies, since the caller's text and info may be gone when this runs.
    report([=](PayResultListener& listener) { listener.onPayResult(result, text, info); });
}

void SimulatedStore::report(std::function<void(PayResultListener&)> result)
{
    // Holds the slot weakly, not the store. If the store has been destroyed the lock fails, and if
    // the listener was set to null the second test drops the result.
    eng::MainThread::post([slot = std::weak_ptr(listener_), result = std::move(result)] {
        if (const auto listener = slot.lock(); listener && *listener)
            result(**listener);
    });
}

eng::ValueMap SimulatedStore::receipts() const
{
    return file_.get(kReceiptsKey).asMap();
}

} // namespace platform
