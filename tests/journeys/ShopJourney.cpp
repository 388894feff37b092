/*
 * Plays purchases through the real screens and compares what is shown with the server's record of
 * the account and the simulated store's list of unconsumed products. Most tests share a fixture
 * that signs an account up with chosen balances before the client starts, then drives the popups
 * with the choose helper. Payments are steered beforehand through the store's pay result, and
 * refusals through the server's refuseNext, so either has to be set before the tap that pays. Many
 * paths end by checking that the screen is no longer dimmed, which shows that the popup closed
 * properly.
 */
#include "data/purchase/PurchaseManager.h"
#include "data/shop/ShopManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/NineSlice.h"
#include "frame/Navigation.h"
#include "frame/Sounds.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "platform/SimulatedStore.h"
#include "server/rules/Energy.h"
#include "server/rules/Offers.h"
#include "server/rules/Profile.h"
#include "shop/Shop.h"
#include "shop/packages/NotEnoughEnergyPopup.h"
#include "shop/packages/PrismSub.h"
#include "shop/packages/Purchase.h"
#include "shop/summon/Gacha.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/ResultSteps.h"
#include "units/detail/UnitDetail.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace eng;
using platform::PayResult;
using platform::simulatedStore;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Clearing this stage in battle opens the offer that is paid for in Prism.
constexpr int kPrismOfferStage = 103;
constexpr int kRealMoneyOfferStage = 203;
constexpr int kRealMoneyOffer = 22;
constexpr const char* kComplete = "Purchase is complete.";

/// Taps once the screen's dimming has stopped blocking, and waits for what follows to settle.
void choose(Journey& game, const std::string& query)
{
    game.waitFor(query);
    game.wait(0.5f);
    game.tap(query);
    game.wait(0.8f);
}

void enterShop(Journey& game)
{
    game.tap(Util::LS("SHOP"));
    game.waitFor<Shop>();
    game.wait(0.5f);
}

void scrollShopToEnd(Journey& game)
{
    // The y axis points up, so dragging from 80 to 330 pulls the lower rows into view; the wait
    // lets the scrolling come to rest before anything is tapped.
    game.drag({12, 80}, {12, 330});
    game.wait(1.5f);
}

// A popup that closes without removing the scene's backing leaves this true, which is why it is
// checked after cancelling.
bool isDimmed()
{
    return runningScreen()->getBacking() != nullptr;
}

/// The package list's backing stands from the foot of the list up behind the tab above it.
void expectBackingBehindTheTab(Journey& game)
{
    const PrismSub* list = game.first<PrismSub>();
    const Rect view = list->getWorldBoundingBox();
    const auto backing = std::ranges::find_if(list->getChildren(),
                                              [](Node* child) { return dynamic_cast<NineSlice*>(child) != nullptr; });
    // A fatal assertion leaves only this helper, so the calling test carries on; here it keeps the
    // end iterator from being dereferenced below.
    ASSERT_NE(backing, list->getChildren().end());
    const Rect box = (*backing)->getWorldBoundingBox();
    // The backing is 16 wider than the 250 of the list, starts at the same foot and rises 20 above
    // the list's top. The last check makes sure this is enough to overlap the tab's label.
    EXPECT_FLOAT_EQ(box.size.width, 250 + 16);
    EXPECT_FLOAT_EQ(box.minY(), view.minY());
    EXPECT_FLOAT_EQ(box.maxY(), view.maxY() + 20);
    EXPECT_GT(box.maxY(), game.find("label_backing.png")->getWorldBoundingBox().minY());
}

// The test framework builds a new fixture for each test, so balances, request counts and played
// sounds do not carry over from one to the next.
class ShopJourney : public testing::Test {
protected:
    void openShop(const server::AccountSetup& setup)
    {
        game.signUp(setup);
        game.startAt();
        enterShop(game);
    }

    /// Gives the account a running offer that the home screen will not present.
    void startViewedOffer(int stageId, int offerId)
    {
        // Needs an account, so it comes after signUp; its caller also runs it before startAt, so
        // that the client finds the offer already running when it loads.
        game.server().edit(game.uid(), [=](const server::Context& ctx) { server::startOfferCountdowns(ctx, stageId); });
        game.server().call(game.uid(), server::Method::Post, "shop/limited_time_viewed",
                           server::Params{{"sale_item_id", std::to_string(offerId)}});
    }

    // Reads the server's record rather than the client's copy, so a balance that changed only on
    // screen would not pass.
    int prism() { return game.serverUser()["wallet_point"].asInt(); }
    // Returns the status the client itself sent in its latest request to this path, which tells
    // how the client judged the payment.
    std::string orderStatus(const std::string& path)
    {
        return game.server().lastParams(path).text("real_money_order_status");
    }

    Journey game;
};

// The account holds 2 Prism, too few for a single summon, so the summon button leads to the
// shortage popup until the package has been granted.
TEST_F(ShopJourney, AShortageLeadsPastACancelledPaymentToAFirstPurchase)
{
    game.signUp({.prism = 2});
    game.startAt(&Gacha::createScene);
    choose(game, "singleSummon");
    game.screenshot("shop-prism-shortage");
    choose(game, Util::LS("GET PRISMS"));
    game.screenshot("shop-packages");
    EXPECT_TRUE(game.sees("shop_tag_one_time.png"));

    // The result stays in force for later payments, so it is set back to Success before the real
    // purchase.
    simulatedStore().setPayResult(PayResult::Cancelled);
    choose(game, "$4.99");
    game.wait(0.5f);
    // Cancelling is the player's own choice, so no message with an OK button may follow.
    EXPECT_FALSE(game.sees("okBtn"));
    EXPECT_FALSE(isDimmed());

    // Going through the shortage popup a second time shows that the trip to the packages has not
    // used up or replaced its close action.
    choose(game, "singleSummon");
    choose(game, Util::LS("CANCEL"));
    EXPECT_FALSE(isDimmed()) << "the shortage popup has kept its close action";

    simulatedStore().setPayResult(PayResult::Success);
    choose(game, "singleSummon");
    choose(game, Util::LS("GET PRISMS"));
    choose(game, "$4.99");
    game.waitFor(kComplete);
    game.screenshot("shop-purchase-complete");
    choose(game, "okBtn");
    // The package adds 45 to the 2 Prism already held, and the header must show the same 47.
    EXPECT_EQ(prism(), 2 + 45);
    EXPECT_TRUE(game.sees("47/5"));
    // An empty list means the purchase was consumed after it was granted, so no later launch will
    // find it waiting.
    EXPECT_THAT(simulatedStore().unconsumedProducts(), IsEmpty());
}

TEST_F(ShopJourney, APackageLosesItsBonusAndARefusedFulfilmentIsShown)
{
    openShop({.prism = 0});
    game.screenshot("shop");
    expectBackingBehindTheTab(game);
    choose(game, "$4.99");
    choose(game, "okBtn");
    // The tag belongs to the first purchase only, and the list is rebuilt without it once that
    // purchase has gone through.
    EXPECT_FALSE(game.sees("shop_tag_one_time.png"));
    // The rebuilt list has not raised it again.
    expectBackingBehindTheTab(game);

    // Only the next fulfilment is refused, so the $49.99 purchase further down goes through
    // normally.
    game.server().refuseNext("purchase/fulfill", "The receipt is not valid.");
    choose(game, "$4.99");
    EXPECT_TRUE(game.sees("The receipt is not valid."));
    choose(game, "okBtn");
    // Still the 45 from the first purchase: the refused one adds nothing.
    EXPECT_EQ(prism(), 45);

    // The last row holds the dearest package, and its button is looked up by name within the row's
    // first child.
    const auto& rows = game.first<PrismSub>()->getScrollView()->getContainer()->getChildren();
    const auto* dearest = rows.back()->getChildren().front()->getChildByName<Button>("IapButton");
    // The row starts out scrolled out of view and must not take touches there; after the drag the
    // same button can be tapped.
    EXPECT_FALSE(dearest->isTouchEnabled());
    const Rect list = game.first<PrismSub>()->getWorldBoundingBox();
    game.drag({100, list.minY() + 5}, {100, list.minY() + 200});
    game.wait(1.5f);
    game.screenshot("shop-packages-scrolled");
    choose(game, "$49.99");
    game.waitFor(kComplete);
    EXPECT_EQ(prism(), 45 + 380);
}

// This stands outside the fixture because the installation has to outlive several launches, each
// with a Journey of its own.
TEST(ShopRestartJourney, APaymentMadeWhileTheServerIsDownIsGrantedOnce)
{
    Installation installation;
    ASSERT_TRUE(installation.run([](Journey& game) {
        game.signUp({.prism = 0});
        game.startAt();
        enterShop(game);
        // The server goes down before the payment, so the store takes the money while the
        // fulfilment fails, and the product stays unconsumed for the next launch.
        game.stopServer();
        choose(game, "$0.99");
        game.waitFor(Util::LS("SERVER ERROR"));
        EXPECT_THAT(simulatedStore().unconsumedProducts(), ElementsAre("tolvane.prism.5"));
    }));
    // The first relaunch fulfils the waiting purchase once and the second must send nothing. Both
    // end with 5 Prism on the server and in the client, so a double grant would show up as 10.
    for (const int fulfilments : {1, 0}) {
        ASSERT_TRUE(installation.run([fulfilments](Journey& game) {
            game.launchPastTitle();
            game.wait(1);
            EXPECT_EQ(game.server().requestCount("purchase/fulfill"), fulfilments);
            EXPECT_EQ(game.serverUser()["wallet_point"], 5);
            EXPECT_EQ(userManager().getUserData().walletPoint, 5);
            EXPECT_THAT(simulatedStore().unconsumedProducts(), IsEmpty());
        }));
    }
}

// The 10 Prism cover exactly two sales at 5 each, one refill and one expansion, so the second
// expansion runs into the shortage popup.
TEST_F(ShopJourney, ARefillIsSoldOnceAndThenAnExpansion)
{
    openShop({.prism = 10, .energy = 3});
    scrollShopToEnd(game);
    choose(game, Util::LS("GET ENERGY"));
    game.screenshot("shop-refill");
    choose(game, "-5");
    game.screenshot("shop-refilled");
    choose(game, Util::LS("CONTINUE"));
    EXPECT_EQ(game.serverUser()["stamina"], 3 + 20);

    choose(game, Util::LS("GET ENERGY"));
    EXPECT_TRUE(game.sees(Util::LS("ENERGY ALREADY FULL")));
    game.screenshot("shop-energy-full");
    choose(game, "okBtn");
    // Still one request: the refill was turned down on the client's side, without asking the
    // server.
    EXPECT_EQ(game.server().requestCount("shop/stamina_recover"), 1);

    choose(game, Util::LS("EXPAND INVENTORY"));
    game.screenshot("shop-expansion");
    choose(game, "-5");
    game.screenshot("shop-expanded");
    choose(game, "okBtn");
    EXPECT_EQ(game.serverUser()["max_unit"], 55);
    EXPECT_EQ(prism(), 0);

    choose(game, Util::LS("EXPAND INVENTORY"));
    choose(game, "-5");
    EXPECT_TRUE(game.sees(Util::LS("GET PRISMS")));
    choose(game, Util::LS("CANCEL"));
    EXPECT_FALSE(isDimmed());
}

// Holds exactly the price of one refill, to test the boundary where the balance equals the cost.
TEST_F(ShopJourney, TheLastPrismPaysForARefillAndTheLastFiveSlotsAreSold)
{
    openShop({.prism = 5, .energy = 3, .maxUnit = 995});
    // Counts one sound in the record of everything played, so comparing before and after a tap
    // shows whether that tap added it.
    const auto purchaseSounds = [&] {
        return std::ranges::count(game.soundsPlayed(), getSfxFile(Sfx::PurchaseConfirm));
    };
    scrollShopToEnd(game);
    choose(game, Util::LS("GET ENERGY"));
    const auto soundsBefore = purchaseSounds();
    choose(game, "-5");
    EXPECT_EQ(purchaseSounds(), soundsBefore) << "the purchase sound needs more Prism than the price";
    choose(game, Util::LS("CONTINUE"));
    EXPECT_EQ(game.server().requestCount("shop/stamina_recover"), 1);
    EXPECT_EQ(prism(), 0);

    choose(game, Util::LS("EXPAND INVENTORY"));
    // From 995 slots a step of 5 reaches 1000, the capacity set below to bring up the limit
    // message.
    EXPECT_TRUE(
        game.sees(localized("Expand Inventory capacity by %num% for %cost% Prism?", {{"%cost%", 5}, {"%num%", 5}})));
    choose(game, Util::LS("CANCEL"));
    EXPECT_FALSE(isDimmed());

    game.server().edit(game.uid(), [](const server::Context& ctx) { server::setUnitCapacity(ctx, 1000); });
    // The edit changes only the server's record; without this sync the client would still offer
    // the expansion from its old capacity.
    ASSERT_TRUE(userManager().syncUser().ok());
    choose(game, Util::LS("EXPAND INVENTORY"));
    EXPECT_TRUE(game.sees("Inventory size limit reached"));
    choose(game, "okBtn");
    EXPECT_FALSE(isDimmed());
    // The first popup was cancelled and the second only reported the limit, so no request may have
    // been sent.
    EXPECT_EQ(game.server().requestCount("shop/expand_inventory"), 0);
}

// Two refills at 5 each take the 14 Prism to 4, one short of a third.
TEST_F(ShopJourney, TheEnergyPopupRefillsTwiceAndThenRunsShortOfPrism)
{
    game.signUp({.prism = 14, .energy = 0});
    game.startAt();
    BaseScene* screen = runningScreen();
    auto* popup = NotEnoughEnergyPopup::create();
    screen->openPopup(popup);
    // Spends the 20 energy that a refill gave, so the account is short again, then syncs and opens
    // the same popup once more. The backing is raised by hand because closing the popup took it
    // away.
    const auto spendEnergyAndReopen = [&] {
        game.server().edit(game.uid(), [](const server::Context& ctx) { server::spendEnergy(ctx, 20); });
        ASSERT_TRUE(userManager().syncUser().ok());
        screen->showBacking(true);
        popup->open();
    };
    game.wait(1);
    game.screenshot("shop-energy-shortage");

    for (int refill = 0; refill < 2; ++refill) {
        choose(game, "GET ENERGY");
        choose(game, Util::LS("CONTINUE"));
        EXPECT_FALSE(isDimmed());
        spendEnergyAndReopen();
    }
    EXPECT_EQ(prism(), 4);
    choose(game, "GET ENERGY");
    EXPECT_TRUE(game.sees(Util::LS("GET PRISMS")));
    choose(game, Util::LS("CANCEL"));
    EXPECT_FALSE(isDimmed());
}

TEST_F(ShopJourney, AnOfferOpenedByAClearIsPutOffAndThenBoughtForPrism)
{
    // Units at level 99 are there to carry the battle, and stages 101 and 102 are already cleared
    // so that 103 can be played.
    game.signUp({.level = 30, .squad = {{10, 99}, {21, 99}, {32, 99}}, .clearedStages = {101, 102}, .prism = 0});
    game.startAt();
    EXPECT_THAT(shopManager().getActiveLimitedTimeSaleItem(), IsEmpty());
    BattleSteps battle(game);
    battle.start(kPrismOfferStage);
    ASSERT_TRUE(battle.playToEnd());
    results::passAll(game);
    game.tapUntil("footerHome", [&] { return game.sees("priceButton"); });
    // The clear may itself pay Prism, so the balance is noted here and the final sum is worked out
    // from it.
    const int prismAfterClear = prism();
    game.wait(1);
    game.screenshot("shop-offer");
    choose(game, Util::LS("CLOSE"));
    game.screenshot("shop-offer-leave");
    // The first close only asks whether to leave. Going back returns to the offer, and it then
    // takes two closes, one to ask and one to confirm.
    choose(game, Util::LS("BACK"));
    choose(game, Util::LS("CLOSE"));
    choose(game, Util::LS("CLOSE"));
    EXPECT_FALSE(isDimmed());
    EXPECT_EQ(game.find("!")->getParent()->getParent(), game.find(Util::LS("SHOP"))->getParent()) << "the sale badge";

    enterShop(game);
    game.screenshot("shop-with-offer");
    choose(game, "A Captain for Hire - ");
    // Visits the unit's details and returns; the offer popup must still be open over the shop,
    // hence the check for dimming.
    choose(game, "i");
    game.waitFor<UnitDetail>();
    game.tap(Vec2(5, 200));
    game.waitFor<Shop>();
    game.wait(1);
    EXPECT_TRUE(isDimmed());

    // Short of Prism: the packages lead back to the offer.
    choose(game, "priceButton");
    choose(game, Util::LS("GET PRISMS"));
    choose(game, "$4.99");
    choose(game, "okBtn");
    choose(game, "priceButton");
    game.waitFor(kComplete);
    // The package brings 45 and the offer costs 12. The balance after the clear has to be below
    // 12, or the shortage popup would not have appeared.
    EXPECT_EQ(prism(), prismAfterClear + 45 - 12);
    EXPECT_EQ(game.server().requestCount("shop/limited_time_purchase"), 1);
    EXPECT_THAT(shopManager().getActiveLimitedTimeSaleItem(), IsEmpty());
}

TEST_F(ShopJourney, SaleItemsAreBoughtThroughTheStoreOrForPrism)
{
    const std::string endOrder = "shop/end_sale_item_real_money_purchase";
    openShop({.credits = 0, .prism = 0});
    // Stops right after the price button, so each caller can check what its own pay result led to.
    const auto buyCase = [&] {
        choose(game, "Miner's Case");
        game.screenshot("shop-sale-item");
        choose(game, "priceButton");
    };

    simulatedStore().setPayResult(PayResult::Cancelled);
    buyCase();
    EXPECT_EQ(orderStatus(endOrder), "cancel");
    EXPECT_FALSE(isDimmed());

    simulatedStore().setPayResult(PayResult::Success);
    game.server().refuseNext("purchase/fulfill", "The receipt is not valid.");
    buyCase();
    // The store accepted the payment but the server refused to fulfil it, and the order must be
    // closed as failed rather than cancelled.
    EXPECT_EQ(orderStatus(endOrder), "fail");
    EXPECT_TRUE(game.sees("The receipt is not valid."));
    choose(game, "okBtn");

    buyCase();
    EXPECT_EQ(orderStatus(endOrder), "success");
    choose(game, "okBtn");
    EXPECT_EQ(prism(), 10);
    EXPECT_TRUE(game.sees("10")) << "the header refreshes again";

    choose(game, "Credit Exchange");
    game.screenshot("shop-sale-item-prism");
    choose(game, "priceButton");
    game.waitFor(kComplete);
    EXPECT_EQ(game.serverUser()["credit"], 20000);
    // The case brought 10 Prism and the exchange costs 3, leaving 7.
    EXPECT_EQ(prism(), 7);
}

// The 3 Prism equal the price exactly, so the first purchase must succeed and the second must stop
// at the shortage popup without reaching the server.
TEST_F(ShopJourney, ASaleItemTakesTheLastPrismAndThenLeadsToThePackages)
{
    openShop({.credits = 0, .prism = 3});
    choose(game, "Credit Exchange");
    choose(game, "priceButton");
    game.waitFor(kComplete);
    choose(game, "okBtn");
    EXPECT_EQ(prism(), 0);
    EXPECT_EQ(game.serverUser()["credit"], 20000);

    choose(game, "Credit Exchange");
    choose(game, "priceButton");
    EXPECT_TRUE(game.sees(Util::LS("GET PRISMS")));
    choose(game, Util::LS("CANCEL"));
    EXPECT_FALSE(isDimmed());
    EXPECT_EQ(game.server().requestCount("shop/sale_item_purchase"), 1);
}

TEST_F(ShopJourney, ARealMoneyOfferWaitsForItsPrice)
{
    game.signUp();
    startViewedOffer(kRealMoneyOfferStage, kRealMoneyOffer);
    game.startAt(&Shop::createScene);
    choose(game, "Call of the Deep - ");
    // Opened straight after the start, the offer has no store price yet, so its button must not
    // accept a tap.
    EXPECT_FALSE(dynamic_cast<Button*>(game.find("priceButton"))->isTouchEnabled());
    choose(game, Util::LS("CLOSE"));
    choose(game, Util::LS("CLOSE"));

    game.tap(Vec2(20, visibleSize().height - 42));
    // Once the package list has been shown, the same offer carries its price and can be bought.
    game.waitFor<PrismSub>();
    choose(game, "Call of the Deep - ");
    game.screenshot("shop-offer-real-money");
    choose(game, "$9.99");
    game.waitFor(kComplete);
    EXPECT_EQ(orderStatus("shop/end_limited_time_purchase_real_money"), "success");
    EXPECT_EQ(prism(), 5 + 20);
}

TEST_F(ShopJourney, TheStoresPricesAgreeWithTheWorld)
{
    openShop({});
    // The first package must cost less than a dollar per Prism, and each later one strictly less
    // than the one before, so the order of the listing matters.
    double lastUnitPrice = 1;
    for (const AppsStoreProduct& package : purchaseManager().getIapProducts(ProductStatus::Listed)) {
        const double unitPrice = std::stod(package.price) / package.point;
        EXPECT_LT(unitPrice, lastUnitPrice) << package.productId << " should be a better deal than the one before";
        lastUnitPrice = unitPrice;
    }
    // The world prices its real-money offers in whole dollars.
    for (const int offerId : {13, kRealMoneyOffer}) {
        const SaleItemData offer = shopManager().getSaleItemById(offerId);
        const AppsStoreProduct product = purchaseManager().getFirstAppStoreProduct(offer.priceAppsStoreProductIds);
        // A product at $9.99 stands for a world price of 10, a gap of 0.01, which the tolerance of
        // 0.02 lets through.
        EXPECT_NEAR(std::stod(product.price), offer.price, 0.02) << offer.name;
    }

    game.show(Purchase::createScene());
    game.wait(1);
    game.screenshot("shop-all-products");
    EXPECT_TRUE(game.sees("$49.99"));
}

} // namespace
