/*
 * Checks what reaches native analytics and the server for launches, purchases and quests. Native
 * calls are captured by method name and JNI signature into a list, while quest summaries appear
 * among the fake server's calls. The enableTracking property gates launches but not quest
 * summaries.
 */
#include "data/tracking/TrackingManager.h"

#include "data/purchase/AppsStoreProduct.h"
#include "engine/core/KeyValueStore.h"
#include "frame/NativeBridge.h"
#include "tests/data/ManagerTest.h"

using testing::ElementsAre;
using testing::IsSupersetOf;
using TrackingManagerTest = ManagerTest;

TEST_F(TrackingManagerTest, ReportsTheFirstLaunchOnceAndNothingWhenSwitchedOff)
{
    std::vector<platform::JavaArguments> calls;
    watchAnalytics("sendApsalarEvent", "(Ljava/lang/String;[Ljava/lang/String;)V", calls);
    // A fresh manager runs for each value, so the first launch must be remembered outside the
    // object. The value false sends nothing and does not use up the first launch; the empty value
    // then reports it, and maybe counts as switched on.
    for (const char* property : {"false", "", "true", "maybe"}) {
        NativeBridge::setNativeUserProperty("enableTracking", property);
        TrackingManager().trackAppLaunch();
    }

    std::vector<std::string> events;
    for (const auto& arguments : calls)
        events.push_back(arguments[0].text());
    EXPECT_THAT(events, ElementsAre("First Launch", "Launch", "Launch"));
}

TEST_F(TrackingManagerTest, ReadsThePriceOutOfTheStoresText)
{
    std::vector<platform::JavaArguments> calls;
    watchAnalytics("trackPurchaseStart", "(Ljava/lang/String;Ljava/lang/String;FLjava/lang/String;)V", calls);
    // The thousands comma is dropped before parsing, while text that starts with a currency sign
    // gives 0, as empty text does.
    for (const auto& [text, price] : {std::pair{"1,200.50", 1200.5f}, {"", 0.f}, {"$3", 0.f}}) {
        AppsStoreProduct product;
        product.price = text;
        trackingManager().trackPurchaseStart(product);
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(std::get<float>(calls.back()[2]), price) << text;
    }
}

TEST_F(TrackingManagerTest, TheQuestSummaryIgnoresTheSwitchAndCountsAcrossAResume)
{
    NativeBridge::setNativeUserProperty("enableTracking", "false");
    eng::KeyValueStore::instance().setString("quest_room", "quest_room_private");
    TrackingManager tracking;
    TrackedQuest quest{.stageId = 7, .userUnitIds = {3, 1, 2}, .battleIds = {70, 71}, .currentBattle = 1};

    tracking.trackQuestStart(true);
    tracking.trackQuestPlayerTurn();
    tracking.trackQuestContinue();
    // Passing false resumes the quest and keeps the counters, so one turn before and one after add
    // up to 2, with 1 continue. currentBattle is an index into battleIds, so 1 reports battle 71.
    tracking.trackQuestStart(false);
    tracking.trackQuestPlayerTurn();
    tracking.trackQuestEnd(quest, TrackQuestStatus::Won);

    quest.isMultiplayer = true;
    // Index 2 is past the two battles, so the id becomes -1. Starting with true resets turns and
    // continues. The stored room now counts, whereas the solo run reported none.
    quest.currentBattle = 2;
    tracking.trackQuestStart(true);
    tracking.trackQuestEnd(quest, TrackQuestStatus::Quit);

    ASSERT_EQ(server.calls.size(), 2u);
    EXPECT_EQ(server.calls[0].params, (RequestParams{{"stage_id", "7"},
                                                     {"quest_mode", "soloplay"},
                                                     {"room_type", "none"},
                                                     {"battle_id", "71"},
                                                     {"win_or_lose", "win"},
                                                     {"total_turns", "2"},
                                                     {"continues", "1"},
                                                     {"user_unit_ids", "3,1,2"}}));
    EXPECT_THAT(server.calls[1].params, IsSupersetOf(RequestParams{{"quest_mode", "multiplay"},
                                                                   {"room_type", "private"},
                                                                   {"battle_id", "-1"},
                                                                   {"win_or_lose", "quit"},
                                                                   {"total_turns", "0"},
                                                                   {"continues", "0"}}));
}
