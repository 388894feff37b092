/*
 * Checks how the data manager loads master data and player data from a scripted server and passes
 * the categories on to the managers that keep them. The two documents below serve both as the
 * server's answers and as direct input to the category loaders. A load is started with a status
 * and a progress callback, settle() runs it to its end, and the two expect functions read the
 * results back through the global managers. The last test sends damaged copies through the same
 * loaders first and expects the same results afterwards.
 */
#include "data/DataManager.h"

#include "data/goal/GoalManager.h"
#include "data/help/HelpManager.h"
#include "data/item/GameManager.h"
#include "data/item/ItemManager.h"
#include "data/news/NewsManager.h"
#include "data/obstacle/ObstacleManager.h"
#include "data/purchase/PurchaseManager.h"
#include "data/shop/ShopManager.h"
#include "data/social/FriendManager.h"
#include "data/social/GiftboxManager.h"
#include "data/social/InviteManager.h"
#include "data/user/UserManager.h"
#include "tests/data/DamagedCopies.h"
#include "tests/data/ManagerTest.h"

using eng::Value;
using eng::ValueList;
using eng::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// The expectations depend on details here: the help rows stand against their display_order,
// obstacles 1 and 2 share a category_id but not a category_int, and obstacle 3 carries null. The
// server time is text here and a number in kPlayer.
const Value kMaster = json(R"({
    "user": {"user_level": [{"level": 1, "exp": 0}], "rate_trigger": [{"level": 1}], "app_url": {"google": "u"}},
    "news": {"ticker": [{"content": "Hello"}], "article": [{"id": 1, "title": "t"}]},
    "help": {"help_content": [{"id": 1, "display_order": 3}, {"id": 2, "display_order": 1}]},
    "notification": {"local_notification": [{"id": 1, "day_of_week_int": 8, "time_of_day": "1:2:3"}]},
    "goal": {"goal": [{"id": 1, "target": [1]}]},
    "obstacle": {"obstacle": [{"id": 1, "category_int": 1, "category_id": 5, "obstacle": {"id": 5, "hp": 90}},
                              {"id": 2, "category_int": 2, "category_id": 5, "obstacle": {"id": 5, "limit": 3}},
                              {"id": 3, "category_int": 2, "category_id": 6, "obstacle": null}]},
    "item": {"item": [{"id": 1, "type_int": 3}, {"id": 1, "type_int": 4}],
             "morph_material_upgrade": {"x": {"base_material": 1, "next_material": 2, "requirement": 10}}},
    "shop": {"gacha_item": {"1": [{"id": 1, "price_type_int": 1, "price": 1, "published": "2030"}]},
             "gacha_carousel": {"1": [{"game_item_id": 1}]},
             "sale_item": [{"id": 1, "restriction_int": 1, "price_apps_store_product_ids": [1]}]},
    "game": {"game_item": [{"id": 1, "item_type": 1}], "game_reward": [{"id": 1}],
             "game_reward_package": [{"reward_id": 1, "game_item_id": 9}, {"reward_id": 1, "game_item_id": 4}]},
    "purchase": {"apps_store_product": [{"id": 1, "store": "google", "product_id": "p"}]},
    "invite": {"invite": [{"id": 1, "start_date": "2029", "end_date": "2031"}]},
    "server": {"server_time": "1893844900"},
    "of_a_later_version": {}})");

// The server time is 100 seconds behind the stopped clock (1893844700 against 1893844800), while
// the one in kMaster is 100 seconds ahead, so the sign of the offset tells which document was
// loaded last.
const Value kPlayer = json(R"({
    "user": {"user": {"uid": 7, "stamina": 1, "stamina_max": 9, "stamina_updated": 1, "server_time": 1,
                      "daily_login_start_hour": 5, "previous_daily_login_timestamp": 1,
                      "consecutive_login_reward_map": {"1": {"credit": 5}}, "tutorial_step": 1000,
                      "tutorial_step_map": {"1": {"completed_step": 1000}}, "triggered_tutorial": [{"tutorial_id": 1}]},
             "user_rate": {"id": 1}},
    "friend": {"friend": [{"uid": 2, "user_unit": {"unit_id": 1}}], "request": [{"uid": 3, "invite_idx": 1}]},
    "delivery": {"user_delivery": [{"id": 1}]},
    "goal": {"user_goal": [{"goal_id": 1}]},
    "item": {"user_item": [{"item_id": 1, "quantity": 6}]},
    "shop": {"user_sale_item_countdown": [{"sale_item_id": 1}], "purchase_history": [{"wid": 1, "count": 2}],
             "first_time_spending": [{"apps_store_product_id": 1}]},
    "invite": {"invited_histories": [{"uid": 4, "invite_id": 1}]},
    "server": {"server_time": 1893844700}})");

class DataManagerTest : public ManagerTest {
protected:
    DataManagerTest()
    {
        server.answer("data/version", json(R"({"version": "12"})"));
        server.answer("data/master", kMaster);
        server.answer("data/user_master", kPlayer);
    }

    void syncMaster()
    {
        dataManager().syncMaster(noteCode(), noteProgress);
        settle();
    }

    static void expectMasterLoaded()
    {
        EXPECT_EQ(userManager().getAppUrl(), "u");
        EXPECT_THAT(newsManager().getTickers(), ElementsAre("Hello"));
        // display_order 1 puts id 2 ahead of id 1, which has 3.
        EXPECT_THAT(pluck(helpManager().contents, &HelpContent::id), ElementsAre(2, 1));
        EXPECT_THAT(goalManager().getGoalById(1).target, ElementsAre(1));
        EXPECT_EQ(obstacleManager().getShieldById(5).hp, 90);
        // Shield 5 and gyropad 5 come from rows with the same category_id, so category_int has to
        // keep them apart.
        EXPECT_EQ(obstacleManager().getGyropadById(5).limit, 3);
        // Obstacle 3 points to category 6, whose record was null, so the lookup must give a record
        // with padId -1.
        EXPECT_EQ(obstacleManager().getGyropadById(obstacleManager().getObstacleById(3).categoryId).padId, -1);
        EXPECT_EQ(itemManager().getItemFrame(1), "morph_material_frame_3.png");
        EXPECT_EQ(itemManager().getMorphUpgradePath(1).requirement, 10);
        // Relies on the stopped clock: on 5 January 2030 a row published in "2030" is already
        // active, and the invite from 2029 to 2031 is running.
        EXPECT_EQ(shopManager().getActive().size(), 1u);
        // The content keeps the order of the rows, 9 before 4, and is not sorted by id.
        EXPECT_THAT(gameManager().getPackageContent(1), ElementsAre(9, 4));
        EXPECT_EQ(purchaseManager().getIapProducts().size(), 1u);
        EXPECT_EQ(inviteManager().getActiveInvite().id, 1);
    }

    static void expectPlayerLoaded()
    {
        EXPECT_EQ(userManager().getUserData().uid, 7);
        EXPECT_THAT(pluck(friendManager().getFriends(), &FriendInfo::uid), ElementsAre(2));
        EXPECT_EQ(giftboxManager().getGiftboxItems().size(), 1u);
        EXPECT_EQ(goalManager().getUserGoalByGoalId(1).goalId, 1);
        EXPECT_EQ(itemManager().getUserItemById(1).quantity, 6);
        EXPECT_EQ(shopManager().getPurchaseHistoryByWid(1).count, 2);
        EXPECT_EQ(inviteManager().getInvitedHistoryByInviteId(1).uid, 4);
        EXPECT_EQ(dataManager().getServerTimeOffset(), -100);
    }

    std::vector<std::pair<int, int>> progress;
    // Pins the order of the callbacks: once a final status has been noted, a further progress call
    // fails the test. A test can therefore follow the progress of one successful load, not of two
    // in a row.
    const DataManager::ProgressCallback noteProgress = [this](int done, int total) {
        EXPECT_THAT(codes, IsEmpty()) << "progress after the end";
        progress.emplace_back(done, total);
    };
};

} // namespace

TEST_F(DataManagerTest, LoadsTheMasterDataOfTheServersVersionAndThenConnectsTheStore)
{
    syncMaster();

    EXPECT_THAT(codes, ElementsAre(Status::Ok));
    // The last request is the one for the master data, and its single parameter is the version
    // from the first answer.
    EXPECT_THAT(server.calls.back().params, ElementsAre(Pair("version", "12")));
    // One step for each top-level key of kMaster, including the unknown of_a_later_version. ASSERT
    // ends the test here on a mismatch, since back() on an empty vector is undefined.
    ASSERT_EQ(progress.size(), 13u);
    EXPECT_THAT(progress.back(), Pair(13, 13));
    EXPECT_EQ(dataManager().getServerTimeOffset(), 100);
    EXPECT_TRUE(purchaseManager().isBillSupported());
    expectMasterLoaded();
}

TEST_F(DataManagerTest, LoadsThePlayersData)
{
    dataManager().getUserMaster(noteCode(), noteProgress);
    settle();

    EXPECT_THAT(codes, ElementsAre(Status::Ok));
    ASSERT_EQ(progress.size(), 8u);
    EXPECT_THAT(progress.back(), Pair(8, 8));
    expectPlayerLoaded();
}

TEST_F(DataManagerTest, AFailedStepEndsTheLoadWithItsStatus)
{
    // The first load gets its version and fails at data/master. The second already fails at
    // data/version, so the count of data/master calls stays at 1. Status 500 is reported as Failed
    // and -1 as NoAnswer.
    server.fail("data/master", Error::httpStatus(500));
    syncMaster();
    server.fail("data/version", Error::httpStatus(-1));
    syncMaster();

    EXPECT_THAT(codes, ElementsAre(Status::Failed, Status::NoAnswer));
    EXPECT_EQ(server.countCalls("data/master"), 1);
    EXPECT_THAT(progress, IsEmpty());
}

TEST_F(DataManagerTest, TheNewsAreDueAfterEachLoadThatBringsArticles)
{
    // Starting from true shows that the first load clears the flag. The empty article list then
    // sets it to true again.
    newsManager().newsShown = true;
    dataManager().loadMasterCategory("news", kMaster["news"]);
    EXPECT_FALSE(newsManager().newsShown);
    dataManager().loadMasterCategory("news", json(R"({"article": []})"));
    EXPECT_TRUE(newsManager().newsShown);
}

TEST_F(DataManagerTest, SurvivesAnyMissingOrMistypedMemberAndRecoversWithTheNextLoad)
{
    // A bad value may be stored without trouble and do harm only when something calculates with
    // it, so these calls follow each damaged load. Their results don't matter here.
    const auto useTheData = [] {
        userManager().recoverStamina();
        userManager().getFullStaminaRecoveryTimeCountDown();
        userManager().isNewLoginDate();
        goalManager().getCompletedGoalRewardCount();
        shopManager().getTotalGachaCount();
        shopManager().getBoundingRarity(1);
        shopManager().getActiveLimitedTimeSaleItem();
    };
    // Takes the loader as a member function pointer so that both documents share the loop. A
    // category with one scalar member, such as server, gives 19 damaged copies: 9 that replace the
    // whole, 9 that replace the member and 1 without it. The intact category comes last and must
    // undo what they left behind.
    const auto loadDamagedThenWhole = [&](const Value& data, auto load) {
        for (const auto& [name, category] : data.asMap()) {
            for (const Value& damaged : damagedCopies(category)) {
                (dataManager().*load)(name, damaged);
                useTheData();
            }
            (dataManager().*load)(name, category);
        }
    };
    // The player data must come second, because both documents set the server time offset and
    // expectPlayerLoaded() wants -100. Checking the master data after both also shows that player
    // categories of the same name leave it in place.
    loadDamagedThenWhole(kMaster, &DataManager::loadMasterCategory);
    loadDamagedThenWhole(kPlayer, &DataManager::loadUserCategory);

    expectMasterLoaded();
    expectPlayerLoaded();
}
