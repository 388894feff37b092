// A purchase from its payment in the store, through its fulfilment by the server, to its report to analytics.

#include "data/purchase/PurchaseManager.h"

#include "data/shop/ShopManager.h"
#include "data/tracking/TrackingManager.h"
#include "data/user/ProfileUpdate.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

#include <utility>

using namespace eng;
using ManagerRequest::Status;
using platform::PayResult;

namespace {

/// The fields of the store's text for a paid purchase.
enum ReceiptField : std::size_t { PackageName, ProductId, PurchaseData, Signature, TransactionId, ReceiptFieldCount };

// Travels in Status::action, because the code Failed alone does not tell a refusal by the store
// from one by our server.
constexpr const char* kDeclinedInStore = "declined_in_store";

Status unknownFailure()
{
    return {.code = Status::Unknown, .message = Util::LS("Unknown error completing purchase. Please retry.")};
}

// Only a failure and a cancellation carry the declined mark. A timeout leaves open whether the
// player paid, so isDeclinedInStore() is false for it.
Status failureOf(PayResult result, const std::string& text)
{
    switch (result) {
    case PayResult::Failure:
        Util::log("IAP purchase payment fail: " + text);
        return {.code = Status::Failed,
                .message = Util::LS("Error completing purchase (payment server). Please try again later."),
                .action = kDeclinedInStore};
    case PayResult::Cancelled:
        Util::log("IAP purchase payment cancel: " + text);
        return {.code = Status::Failed, .message = Util::LS("Your purchase was canceled."), .action = kDeclinedInStore};
    case PayResult::TimedOut:
        Util::log("IAP purchase payment timed out: " + text);
        return {.code = Status::NoAnswer, .message = Util::LS("The purchasing process timed out. Please retry.")};
    default:
        Util::log("IAP purchase payment unknown error occured: " + text);
        return unknownFailure();
    }
}

void applyFulfilment(const Value& answer, Status& status)
{
    // The first-time offers are touched only after the profile was applied, and an answer with an
    // empty list leaves the shop as it was.
    if (applyPaidProfile(answer, status) && !answer["first_time_spending"].asList().empty())
        shopManager().loadFirstTimeSpending(answer["first_time_spending"]);
}

} // namespace

void PurchaseManager::purchaseIapPackage(const std::string& productId, ManagerRequest::StatusCallback onDone)
{
    onPurchased_ = std::move(onDone);
    const AppsStoreProduct product = getIapProductByProductId(productId);
    if (product.id <= 0)
        return;
    // Unlike an unknown product, a missing store is reported to the caller.
    if (!store_)
        return finish(onPurchased_, unknownFailure());

    // Both checks come first, so a start is tracked only for a known product that is really handed
    // to the store. The outcome arrives later in onPayResult().
    trackingManager().trackPurchaseStart(product);
    store_->pay({{"IAPId", productId}, {"IAPSecKey", ""}});
}

bool PurchaseManager::isDeclinedInStore(const Status& status)
{
    return status.action == kDeclinedInStore;
}

// Can also come without a preceding purchaseIapPackage(), when the store reports an unfinished
// purchase again. The goods are then requested as usual, and finish() finds no caller to tell.
void PurchaseManager::onPayResult(PayResult result, const std::string& text, const platform::StoreInfo&)
{
    eng::log(format("-------- pay result: %d", static_cast<int>(result)));
    if (result != PayResult::Success)
        return finish(onPurchased_, failureOf(result, text));

    Util::log("IAP purchase payment success:");
    handlePurchaseSuccess(text);
}

void PurchaseManager::handlePurchaseSuccess(const std::string& text)
{
    // The fields follow the order of ReceiptField: "pkg|gold|data|sig|t1" splits into five, with
    // "gold" as the product id and "t1" as the transaction id.
    const std::vector<std::string> fields = Util::split(text, '|');
    if (fields.size() != ReceiptFieldCount) {
        eng::log(format("----- productId, transaction and receipt are not return in proper format (package_name, "
                        "product_id, json_data, signature, transaction_id): %zu",
                        fields.size()));
    }
    // Fewer than five fields would make the indexing below run past the end. A longer text is
    // logged above and goes on with its first five.
    if (fields.size() < ReceiptFieldCount)
        return finish(onPurchased_, unknownFailure());

    const std::string productId = fields[ProductId];
    const std::string transactionId = fields[TransactionId];
    eng::log(
        format("-------- on_play_result product_id: %s, transaction_id: %s", productId.c_str(), transactionId.c_str()));

    // Runs when the server answers, after this method has returned, so it holds copies of the two
    // ids. It uses the manager through `this`, which must still exist by then.
    const auto onFulfilled = [=, this](const Status& status, bool ruled) {
        eng::log("--------- server purcahse_full_fill complete");
        // A refusal by the server consumes the purchase as well. Without a ruling, as after a lost
        // connection, it stays unconsumed, so that the store can report it again.
        if (ruled)
            store_->call("consumePurchase", productId);
        if (status.ok())
            trackPurchaseEvent(transactionId, productId);
        finish(onPurchased_, status);
    };
    postPurchaseFullFillGoogle(fields[PackageName], productId, fields[PurchaseData], fields[Signature], transactionId,
                               onFulfilled);
}

void PurchaseManager::postPurchaseFullFillGoogle(const std::string& packageName, const std::string& productId,
                                                 const std::string& jsonData, const std::string& signature,
                                                 const std::string& transactionId, FulfilmentCallback onDone)
{
    // `onDone` is captured by value because the answer outlives this call.
    const auto onAnswer = [onDone](Success* success, Error* error) {
        Status status = ManagerRequest::getStatus(success, error, "purchase_full_fill_google");
        if (status.ok())
            applyFulfilment(success->value, status);
        // The ruling is read from the answer itself and not from `status`: a success object counts
        // as one whatever became of applying it, and of the errors only an application error does.
        onDone(status, success || (error && error->code == Error::kApplicationError));
    };
    NetworkRequest::postPurchaseFulfillGoogle(packageName, productId, jsonData, signature, transactionId, onAnswer);
}

// A report needs the price, which may be missing when the store reports an old purchase early. It
// then waits for sendPendingReports(), and a transaction id that is already waiting is not added
// twice.
void PurchaseManager::trackPurchaseEvent(const std::string& transactionId, const std::string& productId)
{
    const AppsStoreProduct product = getIapProductByProductId(productId);
    if (product.price.empty())
        pendingReports_.emplace(transactionId, productId);
    else
        trackingManager().trackPurchase(transactionId, product);
}

void PurchaseManager::sendPendingReports()
{
    // The exchange empties the list before the loop, so each report is handled once, and one whose
    // product is no longer known is dropped.
    for (const auto& [transactionId, productId] : std::exchange(pendingReports_, {})) {
        AppsStoreProduct product = getIapProductByProductId(productId);
        if (product.id <= 0)
            continue;
        // Changes only the local copy, so the name shown in the shop stays as it is.
        product.name += " [restore]";
        trackingManager().trackPurchase(transactionId, product);
    }
}
