/*
 * Checks what the shop charges, grants and refuses, from the odds of a summon to offers paid with
 * real money. The odds are drawn straight from the rules; the other tests post purchases as a
 * player and read balances and units from the answers. Limits that depend on time are reached by
 * moving the server's clock on from kStart.
 */
#include "server/rules/Profile.h"
#include "server/rules/Summons.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Shop = ServerTest;

constexpr int kPrismBanner = 1;
constexpr int kTenPrismPods = 102;
constexpr int kTwoScoutPods = 202;
constexpr int kThreeScoutPods = 203;
constexpr int kDailyOffer = 11;
constexpr int kLimitedOffer = 21;
constexpr int kLimitedRealMoneyOffer = 22;

Params summonOf(int id)
{
    return {{"gacha_item_id", text(id)}};
}

Params offerOf(int id, const char* orderStatus = "")
{
    return {{"sale_item_id", text(id)}, {"real_money_order_status", orderStatus}};
}

Params receiptFor(const std::string& productId, const char* transactionId, const char* store = "google")
{
    return {{"store", store}, {"product_id", productId}, {"transaction_id", transactionId}};
}

int copiesOf(int unitId, const Json& units)
{
    return static_cast<int>(std::ranges::count_if(units, [&](const Json& unit) { return unit["unit_id"] == unitId; }));
}

// Of 20,000 pulls, rarities 4, 5 and 6 should take 70, 25 and 5 percent. The unit in that week's
// spotlight should come once in 60 pulls, about 333 times, and the next week's once in 120, about
// 167 times. The margins allow for chance, and the seed is fixed.
TEST_F(Shop, SummonsFollowTheAdvertisedOdds)
{
    const SummonBanner& banner = world().banners.at(kPrismBanner);
    Random random(1);
    std::map<int, int> byRarity;
    std::map<int, int> byUnit;
    constexpr int kWeek = 7;
    for (int pull = 0; pull < 20'000; ++pull) {
        const int unitId = drawUnits(banner, {.pulls = 1}, kWeek, random).at(0);
        ++byRarity[world().units.at(unitId).rarity];
        ++byUnit[unitId];
    }
    EXPECT_NEAR(byUnit[banner.spotlightUnitId(kWeek)], 333, 60);
    EXPECT_NEAR(byUnit[banner.spotlightUnitId(kWeek + 1)], 167, 45);
    EXPECT_NEAR(byRarity[4], 14'000, 300);
    EXPECT_NEAR(byRarity[5], 5'000, 300);
    EXPECT_NEAR(byRarity[6], 1'000, 150);

    // A purchase of ten promises a rarity of at least 5. Ten independent pulls would miss it about
    // 3 times in 100, or some 14 times in 500 purchases, so a lost promise would show.
    for (int purchase = 0; purchase < 500; ++purchase) {
        const std::vector<int> units = drawUnits(banner, world().summons.at(kTenPrismPods), kWeek, random);
        ASSERT_TRUE(std::ranges::any_of(units, [](int id) { return world().units.at(id).rarity >= 5; }));
    }
}

TEST_F(Shop, OnlyPrismSummonsMayOverfillTheInventory)
{
    // The player starts with 4 units, as the 16 at the end show: 4 + 2 + 10. Three scout pods
    // would make 7 and pass the limit of 6, two just fit, and the prism summon then meets a full
    // inventory.
    const Player player = newPlayer({.prism = 50, .summonPoints = 1000, .maxUnit = 6});
    EXPECT_TRUE(player.tryPost("shop/summon", summonOf(kThreeScoutPods)).refused());
    EXPECT_EQ(player.post("shop/summon", summonOf(kTwoScoutPods))["user"]["gacha_point"], 600);

    const Json answer = player.post("shop/summon", summonOf(kTenPrismPods));
    EXPECT_EQ(answer["user"]["wallet_point"], 5);
    EXPECT_EQ(answer["user_unit"].size(), 16u);
    ASSERT_EQ(answer["unit_ids"].size(), 10u);
    for (const Json& unitId : answer["unit_ids"])
        EXPECT_GT(copiesOf(unitId.asInt(), answer["user_unit"]), 0);
}

TEST_F(Shop, BoughtEnergyOutlastsALevelUp)
{
    // A refill adds the whole maximum to the 19 left, so the energy stands above the maximum,
    // where a level-up that simply refilled it could lower it.
    const Player player = newPlayer({.prism = 5, .energy = 19});
    const int bought = player.post("shop/stamina_recover")["user"]["stamina"].asInt();
    controls().edit(player.uid, [](const Context& ctx) { raiseToLevel(ctx, 2); });
    EXPECT_EQ(player.user()["stamina"], bought);
}

TEST_F(Shop, RefillsAndExpansionsAreNotSoldForNothing)
{
    const int limit = world().rules.maxUnitCapacity;
    // Five short of the limit, so one expansion reaches it and a second has nothing to sell. The
    // first refill likewise leaves the energy above its maximum.
    const Player player = newPlayer({.prism = 20, .energy = 1, .maxUnit = limit - 5});
    const Json refilled = player.post("shop/stamina_recover")["user"];
    EXPECT_EQ(refilled["stamina"], 1 + refilled["stamina_max"].asInt());
    EXPECT_EQ(player.post("shop/expand_inventory")["user"]["max_unit"], limit);

    EXPECT_TRUE(player.tryPost("shop/stamina_recover").refused());
    EXPECT_TRUE(player.tryPost("shop/expand_inventory").refused());
    EXPECT_EQ(player.user()["wallet_point"], 10);
}

TEST_F(Shop, ADailyLimitStartsOverTheNextDay)
{
    const Player player = newPlayer({.prism = 20});
    EXPECT_EQ(copiesOf(94, player.post("shop/sale_item_purchase", offerOf(kDailyOffer))["user_unit"]), 2);
    EXPECT_TRUE(player.tryPost("shop/sale_item_purchase", offerOf(kDailyOffer)).refused());

    // From noon, half a day leads to the first second of the next day. The daily count begins
    // again at 1 while the total goes on to 2.
    controls().setTime(kStart + kSecondsPerDay / 2);
    const Json answer = player.post("shop/sale_item_purchase", offerOf(kDailyOffer));
    const Json history = rowWith(answer["purchase_history"], "wid", kDailyOffer);
    EXPECT_EQ(history["count"], 2);
    EXPECT_EQ(history["current_daily_count"], 1);
    EXPECT_EQ(answer["user"]["wallet_point"], 10);
}

TEST_F(Shop, ALimitedOfferRunsOnceFromTheClearOfItsStage)
{
    const Offer& offer = world().offers.at(kLimitedOffer);
    const AccountSetup setup{.clearedStages = {101, 102}, .prism = 100};
    const Player quick = newPlayer(setup);
    const Player slow = newPlayer(setup);
    EXPECT_TRUE(quick.tryPost("shop/limited_time_viewed", offerOf(offer.id)).refused());

    const Json countdown = quick.play(offer.unlockStageId)["user_sale_item_countdown"].at(0);
    EXPECT_EQ(countdown["expired"], timeText(kStart + offer.seconds));
    EXPECT_FALSE(countdown["viewed"].asBool());
    EXPECT_TRUE(
        quick.post("shop/limited_time_viewed", offerOf(offer.id))["user_sale_item_countdown"].at(0)["viewed"].asBool());
    EXPECT_EQ(copiesOf(offer.displayUnitId, quick.post("shop/limited_time_purchase", offerOf(offer.id))["user_unit"]),
              1);
    EXPECT_TRUE(quick.tryPost("shop/limited_time_purchase", offerOf(offer.id)).refused());

    slow.play(offer.unlockStageId);
    controls().setTime(kStart + offer.seconds);
    // The clock stands exactly at the expiry, which already counts as over. Clearing the stage a
    // second time must not open the offer again, and the ordinary purchase must not sell it
    // either.
    slow.play(offer.unlockStageId);
    EXPECT_TRUE(slow.tryPost("shop/limited_time_purchase", offerOf(offer.id)).refused());
    EXPECT_TRUE(slow.tryPost("shop/sale_item_purchase", offerOf(offer.id)).refused());
}

TEST_F(Shop, APackagePaysItsBonusOnceAndEachTransactionOnce)
{
    const Player player = newPlayer({.prism = 0});
    const auto buy = [&](const char* transactionId) {
        return player.post("purchase/fulfill", receiptFor("tolvane.prism.30", transactionId));
    };
    // The first purchase pays 30 and a bonus of 15. Repeating "a" is answered but adds nothing,
    // and "b" adds 30 without the bonus: 45, 45, 75.
    const Json first = buy("a");
    EXPECT_EQ(first["user"]["wallet_point"], 45);
    EXPECT_EQ(first["first_time_spending"].at(0)["apps_store_product_id"], 2);
    EXPECT_EQ(buy("a")["user"]["wallet_point"], 45);
    EXPECT_EQ(buy("b")["user"]["wallet_point"], 75);

    for (const Params& forged : {receiptFor("tolvane.prism.9999", "c"), receiptFor("tolvane.prism.30", ""),
                                 receiptFor("tolvane.prism.30", "c", "apple"), receiptFor("tolvane.offer.hero", "c")})
        EXPECT_TRUE(player.tryPost("purchase/fulfill", forged).refused()) << forged.encode();
    EXPECT_EQ(player.user()["wallet_point"], 75);
}

TEST_F(Shop, ARealMoneyOfferIsGrantedByItsFulfilmentHoweverLate)
{
    const Offer& offer = world().offers.at(kLimitedRealMoneyOffer);
    const std::string& productId = world().products.at(offer.productId).storeId;
    const Player player = newPlayer({.clearedStages = {101, 102, 103, 104, 105, 201, 202}});
    // Reports that status and counts the offer's unit in the same answer, so each check is also
    // one more report.
    const auto copiesAtEnd = [&](const char* status) {
        const Json answer = player.post("shop/end_limited_time_purchase_real_money", offerOf(offer.id, status));
        return copiesOf(offer.displayUnitId, answer["user_unit"]);
    };
    EXPECT_TRUE(player.tryPost("shop/start_limited_time_purchase_real_money", offerOf(offer.id)).refused());
    player.play(offer.unlockStageId);
    player.post("shop/start_limited_time_purchase_real_money", offerOf(offer.id));
    EXPECT_EQ(copiesAtEnd("success"), 0);
    EXPECT_EQ(copiesAtEnd("fail"), 0);

    // The offer's time is long over when the receipt arrives, yet it pays. It does so once: unlike
    // with a package, a new transaction id is refused, and the later "cancel" takes nothing back.
    controls().setTime(kStart + 2 * offer.seconds);
    player.post("purchase/fulfill", receiptFor(productId, "late"));
    EXPECT_TRUE(player.tryPost("purchase/fulfill", receiptFor(productId, "another")).refused());
    EXPECT_EQ(copiesAtEnd("cancel"), 1);
}

} // namespace
} // namespace server
