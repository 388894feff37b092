// The products and their listing in the store. Paying is in PurchasePayment.cpp.

#include "data/purchase/PurchaseManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace eng;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;
using platform::ProductsResult;
using platform::StoreInfo;

namespace {

constexpr const char* kStorePlugin = "IAPGooglePlayX";

// The store's name, price and price units are not in the master row; applyStoreListing() fills
// them in once the store has answered.
AppsStoreProduct readProduct(const Value& row)
{
    AppsStoreProduct product;
    product.id = row["id"].asInt();
    product.productId = row["product_id"].asString();
    product.description = row["description"].asString();
    product.img = row["img"].asString();
    product.point = row["point"].asInt();
    product.pointFirstTime = row["point_first_time"].asInt();
    product.tagType = ProductTagType{row["tag_type"].asInt()};
    product.store = row["store"].asInt();
    product.status = ProductStatus{row["status_int"].asInt()};
    product.releaseDate = row["release_date"].asString();
    eng::log(format("-------- loading apps_store_product product_id: %s, store: %d, point: %d, pointFirstTime: %d, "
                    "tag: %d, status: %d",
                    product.productId.c_str(), product.store, product.point, product.pointFirstTime,
                    static_cast<int>(product.tagType), static_cast<int>(product.status)));
    return product;
}

// The price comes only from applyStoreListing(), so an empty one marks a product that the store
// has not listed since the last loadMaster().
bool hasPrice(const AppsStoreProduct& product)
{
    return !product.price.empty();
}

// The comma goes in front of an id once something is already in the string, so "a" and "b" give
// "a,b" and an empty list gives an empty string.
std::string joinProductIds(const std::vector<AppsStoreProduct>& products)
{
    std::string ids;
    for (const AppsStoreProduct& product : products)
        ids += (ids.empty() ? "" : ",") + product.productId;
    return ids;
}

// A failure and a timeout give the caller the same code and text and differ only in the log.
Status statusOf(ProductsResult result)
{
    const std::string& retry = Util::LS("Error completing purchase. Please retry.");
    switch (result) {
    case ProductsResult::Success:
        Util::log("IAP requesting product success, got the products");
        return {.code = Status::Ok};
    case ProductsResult::Failure:
        Util::log("IAP requesting product failed");
        return {.code = Status::NoAnswer, .message = retry};
    case ProductsResult::TimedOut:
        Util::log("IAP requesting product timed out");
        return {.code = Status::NoAnswer, .message = retry};
    }
    // Reached only by a value that is none of the three cases above.
    Util::log("IAP Unkonwn error occured for request iap products");
    return {.code = Status::Unknown, .message = retry};
}

} // namespace

PurchaseManager& purchaseManager()
{
    return *dataManager().getPurchaseManager();
}

PurchaseManager::~PurchaseManager()
{
    // `store_` is set only when the plugin was loaded, so an unload always answers a successful
    // load.
    if (store_)
        platform::unloadStorePlugin(kStorePlugin);
}

void PurchaseManager::loadMaster(const Value& master)
{
    // The store's prices go with the old products, so the next setupInAppPurchaseProducts() asks
    // the store for them again.
    products_.clear();
    for (const Value& row : master["apps_store_product"].asList()) {
        if (row["store"].asString() == "google")
            products_.push_back(readProduct(row));
    }
}

void PurchaseManager::setupInAppPurchaseProtocal()
{
    store_ = platform::loadStorePlugin(kStorePlugin);
    // `store_` may stay null from here on: isBillSupported() then answers false and
    // purchaseIapPackage() reports a failure instead of paying.
    if (!store_)
        return;
    store_->configure({{"GooglePlayAppKey", ""}});
    // The plugin reports back through this pointer, to onPayResult() and
    // onRequestProductsResult(), so the manager has to stay at one address while the plugin is
    // loaded.
    store_->setResultListener(this);
    store_->setDebugMode(true);
}

bool PurchaseManager::isBillSupported() const
{
    return store_ && store_->callBool("isBillingSupported");
}

// Without billing, or with nothing to fetch, `onDone` is called before this returns. Otherwise it
// waits in `onSetUp_` until onRequestProductsResult(). That slot holds one caller, so a new call
// replaces one that is still waiting.
void PurchaseManager::setupInAppPurchaseProducts(StatusCallback onDone)
{
    onSetUp_ = std::move(onDone);
    if (!isBillSupported()) {
        finish(onSetUp_,
               {.code = Status::Failed, .message = "IAP is not currently supported, please sign in into Play Store."});
    } else if (!products_.empty() && std::ranges::none_of(products_, hasPrice)) {
        store_->call("requestProducts", joinProductIds(products_));
    } else {
        // An empty product list ends here too, and so does a list where a single product has a
        // price: the request goes out only while none has one.
        eng::log("----------- In app purchse product already set up");
        finish(onSetUp_, {.code = Status::Ok, .message = "IAP already setup"});
    }
}

void PurchaseManager::onRequestProductsResult(ProductsResult result, const std::vector<StoreInfo>& products)
{
    const Status status = statusOf(result);
    if (status.ok() && !products.empty()) {
        for (const StoreInfo& listing : products)
            applyStoreListing(listing);
        // Has to follow the loop, because the held reports need the names and prices that it has
        // just filled in. The caller is told last and so finds the products priced.
        sendPendingReports();
    }
    finish(onSetUp_, status);
}

// A listing whose id matches no product is ignored. A product that the store leaves out keeps its
// empty price and stays hidden from getIapProducts(status).
void PurchaseManager::applyStoreListing(const StoreInfo& listing)
{
    const auto product = std::ranges::find(products_, findOrEmpty(listing, "productId"), &AppsStoreProduct::productId);
    if (product == products_.end())
        return;
    product->name = findOrEmpty(listing, "productName");
    product->price = findOrEmpty(listing, "productPrice");
    product->priceUnit = findOrEmpty(listing, "productPriceUnit");
    product->priceUnitCode = findOrEmpty(listing, "productPriceUnitCode");
}

// An empty `waiting` is allowed, since the store can report a purchase that nobody here is waiting
// for.
void PurchaseManager::finish(StatusCallback& waiting, const Status& status)
{
    // Cleared first, because the callback may start the next operation.
    if (const StatusCallback callback = std::exchange(waiting, nullptr))
        callback(status);
}

std::vector<AppsStoreProduct> PurchaseManager::getIapProducts(ProductStatus status) const
{
    std::vector<AppsStoreProduct> products;
    std::ranges::copy_if(products_, std::back_inserter(products), [=](const AppsStoreProduct& product) {
        return product.status == status && hasPrice(product);
    });
    return products;
}

// Callers recognise an unknown product by an id that is not positive.
AppsStoreProduct PurchaseManager::getIapProductByProductId(const std::string& productId) const
{
    return findOrEmpty(products_, &AppsStoreProduct::productId, productId);
}

AppsStoreProduct PurchaseManager::getFirstAppStoreProduct(const std::vector<int>& ids) const
{
    // The order of `ids` decides, not that of the products: {7, 3} gives product 7 if it is known,
    // otherwise 3. The search yields a position in `ids`, so the product itself is looked up
    // afterwards.
    const auto id = std::ranges::find_first_of(ids, products_, {}, {}, &AppsStoreProduct::id);
    return id != ids.end() ? findOrEmpty(products_, &AppsStoreProduct::id, *id) : AppsStoreProduct{};
}
