/*
 * Buys things through the shop and purchase managers of a logged-in game and checks what the
 * client holds once the server has answered. Each test starts an account with a chosen Prism
 * balance, sends its requests mostly through ask, which waits for the callback, and then reads the
 * profile, units, items and offers from the managers. Sale offers for real money need three calls
 * in order: a start request, a payment through the simulated store, and an end request with the
 * order status. Prices and grants show up as differences from the starting balance.
 */
#include "data/goal/GoalManager.h"
#include "data/item/ItemManager.h"
#include "data/purchase/PurchaseManager.h"
#include "data/shop/ShopManager.h"
#include "platform/SimulatedStore.h"
#include "server/rules/Offers.h"
#include "tests/requests/RequestTest.h"

using platform::simulatedStore;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kStone = 2;
constexpr int kDailyOffer = 11;
constexpr int kRealMoneyOffer = 13;
constexpr int kOddOffer = 14;
constexpr int kEvenOffer = 15;
constexpr int kLimitedOffer = 21;
constexpr int kLimitedRealMoneyOffer = 22;
constexpr const char* kBonusPackage = "tolvane.prism.30";

class ShopRequests : public RequestTest {
protected:
    // Searches the manager's active list, so it gives the client's view of an offer. The server's
    // view shows in whether a purchase is accepted.
    static bool isOnSale(int saleItemId)
    {
        return std::ranges::count(shopManager().getActiveSaleItem(), saleItemId, &SaleItemData::id) > 0;
    }

    // Pays the store for one product out of the ids the sale item lists. It neither opens nor
    // closes the order, so callers put it between the start and end requests.
    Status payFor(int saleItemId)
    {
        const std::vector<int> ids = shopManager().getSaleItemById(saleItemId).priceAppsStoreProductIds;
        return ask(purchaseManager(), &PurchaseManager::purchaseIapPackage,
                   purchaseManager().getFirstAppStoreProduct(ids).productId);
    }
};

TEST_F(ShopRequests, ASummonBringsItsUnitsAndAnnouncesEachNewOneOnce)
{
    constexpr int kFirstSummonGoal = 41;
    start({.prism = 45});
    const GachaItemData tenPods = shopManager().getActive().at(0).second;
    const int owned = unitManager().getUserUnitsCount();
    const auto summon = ask(shopManager(), &ShopManager::postSummon, tenPods.id);
    ASSERT_EQ(summon.value.size(), 10u);
    // insert gives true for the first sight of an id. If the ten units began 5, 7, 5, the flags
    // would have to be true, true, false.
    std::set<int> seen;
    for (const ResultUnit& unit : summon.value) {
        EXPECT_EQ(unit.isNew, seen.insert(unit.unitId).second);
        // No collection sync is asked for, so the summon itself must have entered the unit in the
        // collection.
        EXPECT_FALSE(unitManager().isNewCollection(unit.unitId));
    }
    EXPECT_EQ(unitManager().getUserUnitsCount(), owned + 10);
    EXPECT_EQ(profile().walletPoint, 45 - tenPods.price);
    EXPECT_EQ(goalManager().getUserGoalByGoalId(kFirstSummonGoal).goalId, kFirstSummonGoal);
    // What is left after the first summon is below the price, so the same request is now refused.
    EXPECT_THAT(ask(shopManager(), &ShopManager::postSummon, tenPods.id),
                RefusedWith("You do not have enough Prisms."));
}

// The balance runs 15, 10, 5, 0 through the three purchases, which leaves nothing for a second
// continue.
TEST_F(ShopRequests, ARefillAnExpansionAndAContinueCostFivePrismsEach)
{
    start({.prism = 15, .energy = 0, .maxUnit = 50});
    EXPECT_THAT(ask(shopManager(), &ShopManager::postStaminaRecover), Succeeded());
    // Energy started at 0, so meeting the maximum shows a complete refill and not a fixed top-up.
    EXPECT_EQ(std::pair(profile().stamina, profile().walletPoint), std::pair(profile().staminaMax, 10));
    EXPECT_THAT(ask(shopManager(), &ShopManager::postExpandInventory), Succeeded());
    EXPECT_EQ(std::pair(profile().maxUnit, profile().walletPoint), std::pair(55, 5));
    // postContinue hands back its status directly, so it needs no ask around it.
    EXPECT_THAT(shopManager().postContinue(), Succeeded());
    EXPECT_EQ(profile().walletPoint, 0);
    EXPECT_THAT(shopManager().postContinue(), RefusedWith("You do not have enough Prisms."));
}

TEST_F(ShopRequests, BothSidesAgreeOnWhoMayBuyASaleItemAndHowOften)
{
    start({.prism = 50});
    const auto buy = [this](int id) { return ask(shopManager(), &ShopManager::postSaleItemPurchase, id); };
    const int owned = unitManager().getUserUnitsCount();
    ASSERT_TRUE(isOnSale(kDailyOffer));
    EXPECT_THAT(buy(kDailyOffer), Succeeded());
    // The offer costs 5 of the 50 Prisms and brings two units.
    EXPECT_EQ(std::pair(unitManager().getUserUnitsCount(), profile().walletPoint), std::pair(owned + 2, 45));
    EXPECT_FALSE(isOnSale(kDailyOffer));
    // The client has already dropped the offer from its list. Asking anyway shows that the server
    // keeps the daily limit by itself.
    EXPECT_THAT(buy(kDailyOffer), RefusedWith("That offer is sold out for today."));

    for (const int id : {kOddOffer, kEvenOffer}) {
        // The two offers split players by the parity of their uid. For uid 7 the odd offer gives
        // true == true and is ours, while the even one gives false == true and is not. For uid 8
        // it is the reverse.
        const bool isOurs = (id == kOddOffer) == (game.uid() % 2 == 1);
        EXPECT_EQ(isOnSale(id), isOurs);
        EXPECT_EQ(buy(id).ok(), isOurs);
    }
}

TEST_F(ShopRequests, ARealMoneySaleItemIsPaidBetweenItsStartAndItsEnd)
{
    start({.items = {{kStone, 0}}, .prism = 0});
    ShopManager& shop = shopManager();
    const auto end = [&](const std::string& status) {
        return ask(shop, &ShopManager::postEndSaleItemPurchaseRealMoney, kRealMoneyOffer, status);
    };
    EXPECT_THAT(ask(shop, &ShopManager::postStartSaleItemPurchaseRealMoney, kRealMoneyOffer), Succeeded());
    // A cancelled order is reported as a success too, but must grant nothing: the wallet stays at
    // 0 and the profile still belongs to this player.
    EXPECT_THAT(end(ShopManager::ORDER_STATUS_CANCEL), Succeeded());
    EXPECT_EQ(std::pair(profile().uid, profile().walletPoint), std::pair(game.uid(), 0));

    // The cancelled order has not used up the offer, so it can be started again.
    EXPECT_THAT(ask(shop, &ShopManager::postStartSaleItemPurchaseRealMoney, kRealMoneyOffer), Succeeded());
    EXPECT_THAT(payFor(kRealMoneyOffer), Succeeded());
    EXPECT_THAT(end(ShopManager::ORDER_STATUS_SUCCESS), Succeeded());
    // Both amounts started at 0, so the two tens come wholly from this purchase.
    EXPECT_EQ(std::pair(profile().walletPoint, itemManager().getUserItemById(kStone).quantity), std::pair(10, 10));
    // The cancelled order does not count towards the history.
    EXPECT_EQ(shop.getPurchaseHistoryByWid(shop.getSaleItemById(kRealMoneyOffer).wid).count, 1);
}

TEST_F(ShopRequests, LimitedTimeOffersAreViewedAndBoughtOnce)
{
    start({.prism = 12});
    ShopManager& shop = shopManager();
    // The countdowns start on the server, keyed by the stage that unlocks each offer, without the
    // client playing that stage.
    editAccount([&](const server::Context& ctx) {
        for (const int id : {kLimitedOffer, kLimitedRealMoneyOffer})
            startOfferCountdowns(ctx, shop.getSaleItemById(id).unlockStageId);
    });
    EXPECT_THAT(ask(shop, &ShopManager::postLimitedTimeViewed, kLimitedOffer), Succeeded());
    // Once the first offer has been viewed, the other is the one still reported as new.
    EXPECT_EQ(shop.getActiveNewLimitedTimeSaleItem().saleItemId, kLimitedRealMoneyOffer);
    // The countdown is a day long. One second of tolerance covers the clock moving on between the
    // start and this reading.
    EXPECT_NEAR(shop.getSaleItemExpireCountdown(shop.getUserSaleCountdownBySaleItemId(kLimitedOffer)), kDay, 1);

    EXPECT_THAT(ask(shop, &ShopManager::postLimitedTimePurchase, kLimitedOffer), Succeeded());
    EXPECT_THAT(ask(shop, &ShopManager::postStartLimitedTimePurchaseRealMoney, kLimitedRealMoneyOffer), Succeeded());
    EXPECT_THAT(payFor(kLimitedRealMoneyOffer), Succeeded());
    EXPECT_THAT(ask(shop, &ShopManager::postEndLimitedTimePurchaseRealMoney, kLimitedRealMoneyOffer,
                    ShopManager::ORDER_STATUS_SUCCESS),
                Succeeded());
    for (const int id : {kLimitedOffer, kLimitedRealMoneyOffer})
        EXPECT_FALSE(unitManager().isNewCollection(shop.getSaleItemById(id).displayUnitId));
    EXPECT_EQ(profile().walletPoint, 20);
    EXPECT_THAT(shop.getActiveLimitedTimeSaleItem(), IsEmpty());
}

TEST_F(ShopRequests, APackagePaysItsBonusOnceAndOutlastsAServerFault)
{
    start({.prism = 0});
    PurchaseManager& store = purchaseManager();
    // The products must be set up before one can be looked up by its id below.
    ASSERT_THAT(ask(store, &PurchaseManager::setupInAppPurchaseProducts), Succeeded());
    const AppsStoreProduct package = store.getIapProductByProductId(kBonusPackage);
    ASSERT_TRUE(shopManager().isFirstTimeSpender(package));
    EXPECT_THAT(ask(store, &PurchaseManager::purchaseIapPackage, kBonusPackage), Succeeded());
    EXPECT_EQ(profile().walletPoint, package.pointFirstTime);
    EXPECT_FALSE(shopManager().isFirstTimeSpender(package));

    // The store takes the payment but the report to the server fails, so the product has to stay
    // unconsumed for a later report to deliver it.
    game.server().failNext("purchase/fulfill", 500);
    EXPECT_FALSE(ask(store, &PurchaseManager::purchaseIapPackage, kBonusPackage).ok());
    EXPECT_THAT(simulatedStore().unconsumedProducts(), ElementsAre(kBonusPackage));
    store.setupInAppPurchaseProtocal();
    game.waitUntil("the second report", [] { return simulatedStore().unconsumedProducts().empty(); });
    // The failed report credited nothing and the second credited the regular amount, without the
    // first-time bonus.
    EXPECT_EQ(profile().walletPoint, package.pointFirstTime + package.point);
}

} // namespace
