/*
 * Runs the shop from JSON master data and scripted server answers to the offers, limits and summon
 * results a player gets. The shop belongs to the fixture, but balances, owned units and game items
 * sit in other managers that it reads, so tests fill those first. The test clock starts at
 * 2030-01-05 12:00:00, and dates at noon or a second beside it probe the ends of a period. An
 * answer must be registered before its post, and a summon's callback result is there after
 * settle().
 */
#include "data/shop/ShopManager.h"

#include "data/item/GameManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "tests/data/ManagerTest.h"

using eng::Value;
using eng::ValueMap;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

class ShopManagerTest : public ManagerTest {
protected:
    // The map key names the group, not a row's own wid: row 21 says 9 but is found under 2. Row 20
    // expires exactly at noon and row 30 has no publish date; neither turns up in a result.
    void loadSummons()
    {
        shop.loadMaster(json(R"({"gacha_item": {
            "1": [{"id": 10, "price_type_int": 1, "price": 100, "pull_count": 1, "published": "2030", "display_order": 5},
                  {"id": 11, "price_type_int": 1, "price": 200, "pull_count": 2, "published": "2030"},
                  {"id": 12, "price_type_int": 1, "price": 900, "pull_count": 9, "published": "2030"},
                  {"id": 13, "price_type_int": 1, "price": 300, "pull_count": 3, "published": "2030"}],
            "2": [{"id": 20, "price_type_int": 2, "price": 1, "published": "2030", "expired": "2030-01-05 12:00:00"},
                  {"id": 21, "wid": 9, "price_type_int": 2, "price": 50, "pull_count": 10, "published": "2030",
                   "expired": "2031", "display_order": 2}],
            "3": [{"id": 30, "price_type_int": 2, "price": 1}]}})"));
    }

    static std::pair<int, int> ids(const GachaPair& pair) { return {pair.first.id, pair.second.id}; }

    ShopManager shop;
};

} // namespace

TEST_F(ShopManagerTest, OffersTheRunningSummonGroupsInDisplayOrder)
{
    loadSummons();
    // No balance is set yet, and the pair still spans the group's first and last rows. Group 2
    // leads because its display order 2 is below the 5 of row 10.
    const std::vector<GachaPair> groups = shop.getActive();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_THAT(ids(groups[0]), Pair(21, 21));
    EXPECT_THAT(ids(groups[1]), Pair(10, 13));

    // Each group adds balance / price of its first row, rounded down: 250 / 100 = 2 and 45 / 50 =
    // 0 give 2, then 150 / 50 = 3 gives 5.
    userManager().setUserData(json(R"({"gacha_point": 250, "wallet_point": 45})"));
    EXPECT_EQ(shop.getTotalGachaCount(), 2);
    userManager().setUserData(json(R"({"gacha_point": 250, "wallet_point": 150})"));
    EXPECT_EQ(shop.getTotalGachaCount(), 5);
}

TEST_F(ShopManagerTest, OnlySummonsForPointsAreLimitedByFreeRoom)
{
    loadSummons();
    unitManager().setUserUnits(json(R"([{"id": 1}, {"id": 2}])"));
    // Two units are owned, so capacity 6 leaves room for 4. With 900 points the walk stops at row
    // 12, affordable but pulling 9, and ends on 11; with 300 points row 12 is passed over for its
    // price and 13, pulling 3, is last. Wallet summons ignore room.
    const struct {
        int capacity, wid;
        PriceType type;
        int balance, first, last;
    } cases[] = {
        {20, 1, PriceType::GachaPoint, 900, 10, 13}, {20, 1, PriceType::GachaPoint, 299, 10, 11},
        {6, 1, PriceType::GachaPoint, 900, 10, 11},  {6, 1, PriceType::GachaPoint, 300, 10, 13},
        {1, 1, PriceType::GachaPoint, 900, -1, -1},  {20, 1, PriceType::WalletPoint, 900, -1, -1},
        {1, 2, PriceType::WalletPoint, 50, 21, 21},
    };
    for (const auto& c : cases) {
        userManager().setUserData(ValueMap{{"max_unit", c.capacity}});
        EXPECT_THAT(ids(shop.getGachaPairByWid(c.wid, c.type, c.balance)), Pair(c.first, c.last)) << &c - cases;
    }
}

TEST_F(ShopManagerTest, ACarouselShowsItsFirstEntriesAndBoundsTheRarityOfAllItsUnits)
{
    unitManager().setUnitMasterData(json(R"({"unit": [{"id": 7, "rarity": 5}, {"id": 8, "rarity": 3}]})"));
    gameManager().loadMaster(json(R"({"game_item": [{"id": 1, "item_type": 1, "item_id": 7},
        {"id": 2, "item_type": 2, "item_id": 7}, {"id": 3, "item_type": 1, "item_id": 8}]})"));
    shop.loadMaster(json(R"({"gacha_carousel": {
        "1": [{"game_item_id": 1}, {"game_item_id": 2}, {"game_item_id": 3}], "2": [{"game_item_id": 2}]}})"));
    const auto shown = [&](int count) {
        GachaItemData item;
        item.wid = 1;
        item.carouselDisplay = count;
        return pluck(shop.getGachaCarouselByGachaItem(item), &GachaCarouselData::gameItemId);
    };

    EXPECT_THAT(shown(2), UnorderedElementsAre(1, 2));
    EXPECT_THAT(shown(9), UnorderedElementsAre(1, 2, 3));
    EXPECT_THAT(shown(-1), IsEmpty());
    // Rarity covers the whole carousel, not just the shown part. Game item 2 has item_type 2 and
    // does not count as unit 7, so carousel 2 has no unit and yields -1.
    EXPECT_THAT(shop.getBoundingRarity(1), Pair(3, 5));
    EXPECT_THAT(shop.getBoundingRarity(2), Pair(-1, -1));
}

TEST_F(ShopManagerTest, ASaleItemNeedsItsPlayerItsLimitsItsPaymentAndItsTime)
{
    // Three were bought in total and one today, so a total limit of 3 or a daily limit of 1 is
    // used up, while 4 and 2 leave room for one more.
    shop.loadUserMasterData(json(R"({"purchase_history": [{"wid": 4, "count": 3, "current_daily_count": 1}]})"));
    UserData user;
    user.uid = 7;
    const struct {
        const char* changes;
        bool active;
    } cases[] = {
        {R"({})", true},
        {R"({"restriction_int": 2})", true},
        {R"({"restriction_int": 3})", false},
        {R"({"restriction_int": 0})", false},
        {R"({"total_limit": 3})", false},
        {R"({"total_limit": 4, "daily_limit": 2})", true},
        {R"({"daily_limit": 1})", false},
        {R"({"price_apps_store_product_ids": [1]})", false},
        {R"({"published": "2030-01-05 12:00:01"})", false},
        {R"({"published": "2030-01-05 12:00:00", "expired": "2030-01-05 12:00:00"})", true},
        {R"({"expired": "2030-01-05 11:59:59"})", false},
    };
    for (const auto& c : cases) {
        ValueMap row = json(c.changes).asMap();
        // insert() keeps keys that are already there, so a restriction set by the case survives
        // the default of 1.
        row.insert({{"id", 1}, {"wid", 4}, {"restriction_int", 1}});
        shop.loadMaster(ValueMap{{"sale_item", eng::ValueList{row}}});
        EXPECT_EQ(shop.checkActiveSaleItem(shop.getSaleItemById(1), user, false), c.active) << c.changes;
    }
}

TEST_F(ShopManagerTest, KeepsLimitedTimeOffersApartAndSortsBoth)
{
    shop.loadMaster(json(R"({"sale_item": [
        {"id": 1, "restriction_int": 1, "display_order": 2}, {"id": 2, "restriction_int": 1, "expired": "2032"},
        {"id": 3, "restriction_int": 1, "expired": "2031"},
        {"id": 4, "restriction_int": 1, "unlock_stage_id": 1}, {"id": 5, "restriction_int": 1, "unlock_stage_id": 1},
        {"id": 6, "restriction_int": 1, "unlock_stage_id": 1}]})"));
    // Offer 6 ends exactly now and 99 matches no sale item, so both drop out. The others sort by
    // nearest expiry, and as 5 was viewed, 4 is the new one.
    shop.loadUserSaleItemCountdown(json(R"([
        {"sale_item_id": 4, "expired": "2032"}, {"sale_item_id": 5, "expired": "2031", "viewed": true},
        {"sale_item_id": 6, "expired": "2030-01-05 12:00:00"}, {"sale_item_id": 99, "expired": "2031"}])"));

    EXPECT_THAT(pluck(shop.getActiveSaleItem(), &SaleItemData::id), ElementsAre(3, 2, 1));
    EXPECT_THAT(pluck(shop.getActiveLimitedTimeSaleItem(), &UserSaleItemCountdownData::saleItemId), ElementsAre(5, 4));
    EXPECT_EQ(shop.getActiveNewLimitedTimeSaleItem().saleItemId, 4);

    UserSaleItemCountdownData countdown;
    countdown.expiredTimestamp = kNoon + 100;
    // Server time runs 30 seconds ahead of the clock, so 100 - 30 = 70 remain; 71 seconds later
    // the difference of -1 is held at 0.
    dataManager().loadServerTimeOffset(ValueMap{{"server_time", kNoon + 30}});
    EXPECT_EQ(shop.getSaleItemExpireCountdown(countdown), 70);
    eng::Clock::advance(71);
    EXPECT_EQ(shop.getSaleItemExpireCountdown(countdown), 0);
}

TEST_F(ShopManagerTest, ASummonedUnitIsNewOnceAndOnlyIfItWasNotCollectedBefore)
{
    unitManager().setUserUnitCollections(json(R"([{"uid": 7, "unit_id": 1}])"));
    ManagerRequest::Data<std::vector<ResultUnit>> result;
    const auto summon = [&](const char* answer) {
        server.answer("shop/summon", json(answer));
        shop.postSummon(10, [&](const auto& data) { result = data; });
        settle();
    };

    // The answer's own collection already holds unit 2, so newness has to be judged against the
    // collection from before the answer. The second 2 is then no longer new.
    summon(R"({"unit_ids": [2, 1, 2], "user": {"gacha_point": 5}, "user_unit": [{"id": 9, "unit_id": 2}],
               "user_unit_collection": [{"uid": 7, "unit_id": 1}, {"uid": 7, "unit_id": 2}]})");
    EXPECT_THAT(pluck(result.value, &ResultUnit::isNew), ElementsAre(true, false, false));

    // Without the unit lists the answer fails as a whole: its 0 points are not stored, and the
    // unit from the first summon stays.
    summon(R"({"unit_ids": [2], "user": {"gacha_point": 0}})");
    EXPECT_EQ(result.status.code, Status::Failed);
    EXPECT_THAT(result.status.message, HasSubstr("pod wrap"));
    EXPECT_THAT(result.value, IsEmpty());
    EXPECT_EQ(userManager().getUserData().gachaPoint, 5);
    EXPECT_EQ(unitManager().getUserUnitsCount(), 1);
}

TEST_F(ShopManagerTest, AContinueWithoutAProfileFails)
{
    server.answer("quest/continue", json(R"({"user": {"wallet_point": 15}})"));
    EXPECT_EQ(shop.postContinue().code, Status::Ok);
    server.answer("quest/continue", json(R"({"user": []})"));
    EXPECT_EQ(shop.postContinue().code, Status::Failed);
    EXPECT_EQ(userManager().getUserData().walletPoint, 15);
}
