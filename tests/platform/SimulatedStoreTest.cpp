/*
 * Drives the simulated store through the plugin interface, with the fixture itself as the listener
 * that records every answer. Results are posted to the main thread and arrive only when
 * runPosted() is called, so a test decides when that happens. Unconsumed purchases outlast a
 * restart, and the tests set the store up again to see which ones come back.
 */
#include "platform/SimulatedStore.h"
#include "engine/core/MainThread.h"
#include "tests/platform/PlatformTest.h"

#include <algorithm>

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SimulatedStoreTest : public PlatformTest, public PayResultListener {
protected:
    // The base constructor has already started the platform, which loading the plugin depends on.
    SimulatedStoreTest() { setUpStore(); }

    // Needed again after each restart or unload to get a current plugin pointer. The closing
    // runPosted() also delivers purchases still waiting to be consumed, so this call alone can add
    // results.
    void setUpStore()
    {
        store = loadStorePlugin("IAPGooglePlayX");
        store->configure({});
        store->setResultListener(this);
        eng::MainThread::runPosted();
    }

    void buy(const std::string& productId)
    {
        store->pay({{"IAPId", productId}});
        eng::MainThread::runPosted();
    }

    void onPayResult(PayResult result, const std::string& text, const StoreInfo&) override
    {
        payResults.push_back(result);
        texts.push_back(text);
    }

    // Results pile up, but products holds just the latest list.
    void onRequestProductsResult(ProductsResult result, const std::vector<StoreInfo>& listed) override
    {
        productsResults.push_back(result);
        products = listed;
    }

    StorePlugin* store = nullptr;
    std::vector<PayResult> payResults;
    std::vector<std::string> texts;
    std::vector<ProductsResult> productsResults;
    std::vector<StoreInfo> products;
};

TEST_F(SimulatedStoreTest, ListsPricesLaterNotInsideTheCall)
{
    store->call("requestProducts", "tolvane.prism.5,tolvane.offer.hero,unlisted");
    EXPECT_THAT(productsResults, IsEmpty());
    eng::MainThread::runPosted();

    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[1].at("productId"), "tolvane.offer.hero");
    EXPECT_EQ(products[0].at("productPrice"), "0.99");
    EXPECT_EQ(products[1].at("productPrice"), "9.99");
    // An id the store does not know is still listed, at 4.99.
    EXPECT_EQ(products[2].at("productPrice"), "4.99");
}

TEST_F(SimulatedStoreTest, ReportsAPurchaseAgainUntilItIsConsumed)
{
    buy("prism_5");
    const auto receipt = texts.at(0);
    EXPECT_EQ(std::ranges::count(receipt, '|'), 4);

    restart();
    setUpStore();
    buy("prism_5");
    // One from the first purchase, one reported by setUpStore() and one from buying the unconsumed
    // product again, all with the same receipt.
    EXPECT_THAT(texts, ElementsAre(receipt, receipt, receipt));

    store->call("consumePurchase", "prism_5");
    restart();
    setUpStore();
    EXPECT_EQ(texts.size(), 3u);
    buy("prism_5");
    EXPECT_NE(texts.at(3), receipt);
}

TEST_F(SimulatedStoreTest, KeepsNothingWhenItFails)
{
    for (const auto result : {PayResult::Cancelled, PayResult::TimedOut}) {
        simulatedStore().setPayResult(result);
        buy("prism_5");
    }
    // Success is set, yet the missing billing support turns the third purchase into a Failure.
    simulatedStore().setPayResult(PayResult::Success);
    simulatedStore().setBillingSupported(false);
    simulatedStore().setProductsResult(ProductsResult::TimedOut);
    store->call("requestProducts", "prism_5");
    buy("prism_5");

    EXPECT_FALSE(store->callBool("isBillingSupported"));
    EXPECT_THAT(payResults, ElementsAre(PayResult::Cancelled, PayResult::TimedOut, PayResult::Failure));
    EXPECT_THAT(productsResults, ElementsAre(ProductsResult::TimedOut));
    EXPECT_THAT(products, IsEmpty());
    EXPECT_THAT(simulatedStore().unconsumedProducts(), IsEmpty());
}

TEST_F(SimulatedStoreTest, DropsResultsOnceUnloadedOrStopped)
{
    store->pay({{"IAPId", "prism_5"}});
    unloadStorePlugin("IAPGooglePlayX");
    eng::MainThread::runPosted();
    EXPECT_THAT(payResults, IsEmpty());

    setUpStore();
    store->pay({{"IAPId", "prism_60"}});
    stop();
    eng::MainThread::runPosted();
    // The one result is prism_5, whose first report was dropped by the unload but which
    // setUpStore() reported again. The stop drops prism_60.
    EXPECT_EQ(payResults.size(), 1u);
    EXPECT_EQ(loadStorePlugin("IAPGooglePlayX"), nullptr);
}

} // namespace
