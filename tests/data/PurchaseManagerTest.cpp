/*
 * Plays purchases through the purchase manager against a simulated store and a scripted server,
 * and checks what gets fulfilled, consumed, kept or reported. The fixture loads a catalogue, sets
 * up billing and scripts an answer that grants a purchase; a test then changes what store or
 * server will say before it buys or fetches prices. Both helpers settle before returning, so
 * results can be checked right after them. Status codes gather in codes, which tests compare as
 * one list in call order.
 */
#include "data/purchase/PurchaseManager.h"

#include "data/shop/ShopManager.h"
#include "data/user/UserManager.h"
#include "platform/SimulatedStore.h"
#include "tests/data/ManagerTest.h"

using platform::PayResult;
using platform::simulatedStore;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kFulfil = "purchase/fulfill";

class PurchaseManagerTest : public ManagerTest {
protected:
    PurchaseManagerTest()
    {
        // Products 3 and 4 are there to be filtered out: 3 belongs to another store and 4 has a
        // status that is not listed, which leaves 1 and 2.
        purchases.loadMaster(json(R"({"apps_store_product": [
            {"id": 1, "product_id": "small", "store": "google", "status_int": 1},
            {"id": 2, "product_id": "large", "store": "google", "status_int": 1, "point_first_time": 90},
            {"id": 3, "product_id": "other", "store": "apple", "status_int": 1},
            {"id": 4, "product_id": "offer", "store": "google", "status_int": 2}]})"));
        purchases.setupInAppPurchaseProtocal();
        server.answer(kFulfil, granted);
    }

    void buy(const std::string& productId)
    {
        purchases.purchaseIapPackage(productId, noteCode());
        settle();
    }

    void fetchPrices()
    {
        purchases.setupInAppPurchaseProducts(noteCode());
        settle();
    }

    const eng::Value granted =
        json(R"({"user": {"wallet_point": 90}, "first_time_spending": [{"apps_store_product_id": 2}]})");
    PurchaseManager purchases;
};

} // namespace

// Each of the four fetches gives one code. The last is Ok although the store is set to fail,
// because the prices are already known and the store is not asked again.
TEST_F(PurchaseManagerTest, ListsPackagesOnceTheStoreHasPricedThem)
{
    simulatedStore().setBillingSupported(false);
    fetchPrices();
    simulatedStore().setBillingSupported(true);
    simulatedStore().setProductsResult(platform::ProductsResult::TimedOut);
    fetchPrices();
    EXPECT_THAT(purchases.getIapProducts(ProductStatus::Listed), IsEmpty());

    simulatedStore().setProductsResult(platform::ProductsResult::Success);
    fetchPrices();
    simulatedStore().setProductsResult(platform::ProductsResult::Failure);
    fetchPrices();

    EXPECT_THAT(codes, ElementsAre(Status::Failed, Status::NoAnswer, Status::Ok, Status::Ok));
    EXPECT_THAT(pluck(purchases.getIapProducts(ProductStatus::Listed), &AppsStoreProduct::id), ElementsAre(1, 2));
    // Ids are tried in the order given: 3 is passed over as another store's product, and 4 is
    // taken before 1 although its status keeps it out of the listed products.
    EXPECT_EQ(purchases.getFirstAppStoreProduct({3, 4, 1}).id, 4);
}

// A refusal and an answer without a wallet both count as a ruling: the buyer gets Failed, yet
// nothing stays unconsumed. The wallet keeps the 90 points of the first purchase.
TEST_F(PurchaseManagerTest, ConsumesAPurchaseThatTheServerHasRuledOn)
{
    const AppsStoreProduct large = purchases.getIapProductByProductId("large");
    EXPECT_TRUE(shopManager().isFirstTimeSpender(large));
    buy("large");
    EXPECT_FALSE(shopManager().isFirstTimeSpender(large));

    server.fail(kFulfil, Error::refusal({}));
    buy("small");
    server.answer(kFulfil, json(R"({"user": {}})"));
    buy("small");

    EXPECT_THAT(codes, ElementsAre(Status::Ok, Status::Failed, Status::Failed));
    EXPECT_THAT(simulatedStore().unconsumedProducts(), IsEmpty());
    EXPECT_EQ(userManager().getUserData().walletPoint, 90);
}

// No reply, a server error and an unreadable answer leave open whether the points were granted, so
// the purchase must stay unconsumed until a later set-up gets it fulfilled. That second pass
// reports no code, hence three codes for three rounds.
TEST_F(PurchaseManagerTest, KeepsAPurchaseWithoutARulingForTheNextSetUp)
{
    for (const Error& error : {Error::httpStatus(-1), Error::httpStatus(500), Error::invalidFormat()}) {
        SCOPED_TRACE(error.code);
        // Empties the wallet, so that the 90 points seen below come from this round and not the
        // one before.
        userManager().setUserData({});
        server.fail(kFulfil, error);
        buy("large");
        EXPECT_THAT(simulatedStore().unconsumedProducts(), ElementsAre("large"));

        server.answer(kFulfil, granted);
        purchases.setupInAppPurchaseProtocal();
        settle();
        EXPECT_THAT(simulatedStore().unconsumedProducts(), IsEmpty());
        EXPECT_EQ(userManager().getUserData().walletPoint, 90);
    }
    EXPECT_THAT(codes, ElementsAre(Status::NoAnswer, Status::Failed, Status::Failed));
}

TEST_F(PurchaseManagerTest, APaymentThatFailsNeverReachesTheServer)
{
    for (const PayResult result : {PayResult::Failure, PayResult::Cancelled, PayResult::TimedOut, PayResult{9}}) {
        simulatedStore().setPayResult(result);
        buy("small");
    }
    purchases.purchaseIapPackage("small", noteCode());
    // This receipt has four fields, one fewer than the five a fulfilment is built from, so even a
    // reported success must not reach the server.
    purchases.onPayResult(PayResult::Success, "package|small|{}|signature", {});
    settle();

    EXPECT_THAT(codes, ElementsAre(Status::Failed, Status::Failed, Status::NoAnswer, Status::Unknown, Status::Unknown));
    EXPECT_THAT(server.calls, IsEmpty());
}

TEST_F(PurchaseManagerTest, AnEarlyPurchaseIsReportedWhenAllPricesAreKnown)
{
    std::vector<platform::JavaArguments> reports;
    // The signature takes three strings, a float and a string, so index 2 below is the product
    // name and index 3 the price.
    watchAnalytics("trackPurchase", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V",
                   reports);
    buy("large");
    EXPECT_THAT(reports, IsEmpty());

    // The unknown product is skipped, and the price 1,500 must lose its comma to be reported as
    // 1500. Sending the listings twice must not report the purchase twice.
    const std::vector<platform::StoreInfo> listings = {
        {{"productId", "small"}, {"productName", "Small"}, {"productPrice", "1"}},
        {{"productId", "unknown"}},
        {{"productId", "large"}, {"productName", "Large"}, {"productPrice", "1,500"}}};
    purchases.onRequestProductsResult(platform::ProductsResult::Success, listings);
    purchases.onRequestProductsResult(platform::ProductsResult::Success, listings);

    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0][2].text(), "Large [restore]");
    EXPECT_EQ(std::get<float>(reports[0][3]), 1500);
}

TEST_F(PurchaseManagerTest, ANoisyReceiptIsFulfilledByItsFirstFiveFieldsAndAnEmptyCatalogueAsksTheStoreNothing)
{
    // No purchase was started here, so the receipt alone supplies what is sent, apart from the
    // store.
    purchases.onPayResult(PayResult::Success, "package|small|{\"orderId\":\"o\"}|signature|transaction|extra", {});
    settle();
    ASSERT_EQ(server.countCalls(kFulfil), 1);
    EXPECT_EQ(server.calls.back().params, (RequestParams{{"json_data", "{\"orderId\":\"o\"}"},
                                                         {"package_name", "package"},
                                                         {"product_id", "small"},
                                                         {"signature", "signature"},
                                                         {"store", "google"},
                                                         {"transaction_id", "transaction"}}));

    // A store that was asked would fail this set-up.
    simulatedStore().setProductsResult(platform::ProductsResult::Failure);
    purchases.loadMaster(json(R"({"apps_store_product": []})"));
    std::vector<Status> statuses;
    purchases.setupInAppPurchaseProducts([&](const Status& status) { statuses.push_back(status); });
    settle();
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].code, Status::Ok);
    EXPECT_EQ(statuses[0].message, "IAP already setup");
}
