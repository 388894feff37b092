/*
 * Tests when a local notification is due and which ones are registered as the application moves to
 * the background and back. The first test calls the due-time calculation directly with a fixed
 * time, while the second goes through a manager, the current screen and the list of pending
 * notifications.
 */
#include "data/notification/NotificationManager.h"

#include "data/user/UserManager.h"
#include "platform/LocalNotifications.h"
#include "tests/data/ManagerTest.h"

#include <cstdlib>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using NotificationManagerTest = ManagerTest;

// Now is Saturday noon UTC, and 0 as published or expired sets no limit. A slot at exactly noon
// waits a full day, and "11" means 11:00 tomorrow, 23 hours away. The expiry must lie after the
// slot: 13:00:01 allows the one at 13:00, and 13:00:00 does not. Friday rows still count on
// Saturday, Thursday rows don't. A one-time notification is due at its published time.
TEST_F(NotificationManagerTest, SlotsAreUtcInEveryTimeZone)
{
    constexpr int kSunday = 0, THURSDAY = 4, FRIDAY = 5, SATURDAY = 6;
    constexpr int DAILY = LocalNotificationData::kEveryDay, kOnce = LocalNotificationData::kOnce;
    const struct {
        int day;
        const char* time;
        int published, expired;
        std::optional<int> due;
    } cases[] = {
        {DAILY, "13:30:15", 0, 0, kHour + 30 * kMinute + 15},
        {DAILY, "11", 0, 0, 23 * kHour},
        {DAILY, "12:00:00", 0, 0, kDay},
        {DAILY, "13:00:00", 0, kNoon + kHour + 1, kHour},
        {DAILY, "13:00:00", 0, kNoon + kHour, std::nullopt},
        {DAILY, "11:00:00", 0, kNoon + 22 * kHour, std::nullopt},
        {DAILY, "13:00:00", kNoon + 1, 0, std::nullopt},
        {SATURDAY, "13:00:00", 0, 0, kHour},
        {FRIDAY, "13:00:00", 0, 0, kHour},
        {THURSDAY, "13:00:00", 0, 0, std::nullopt},
        {kSunday, "13:00:00", 0, 0, std::nullopt},
        {kOnce, "", kNoon + 50, 0, 50},
        {kOnce, "", kNoon, 0, std::nullopt},
        {kOnce, "", kNoon + 50, kNoon - 1, std::nullopt},
    };
    // POSIX zones count westwards, so EAST-9 is nine hours ahead of UTC and noon is 21:00 there.
    // tzset() makes the C library take up the new value.
    for (const char* zone : {"UTC0", "EAST-9", "WEST8"}) {
        setenv("TZ", zone, 1);
        tzset();
        for (const auto& c : cases) {
            const LocalNotificationData notification{1, "", "", c.day, c.time, c.published, c.expired};
            EXPECT_EQ(notification.secondsUntilDue(kNoon), c.due) << zone << ", case " << &c - cases;
        }
    }
}

TEST_F(NotificationManagerTest, RegistersWhatIsSwitchedOnExceptDuringStartUp)
{
    // The map sorts by id, which lets ElementsAre compare in a fixed order.
    const auto pending = [] {
        std::map<int, int> seconds;
        for (const auto& [id, notification] : platform::localNotifications().pending())
            seconds[id] = notification.seconds;
        return seconds;
    };
    userManager().setUserData(
        eng::ValueMap{{"stamina", 8}, {"stamina_max", 10}, {"server_time", kNoon}, {"stamina_updated", kNoon}});
    // Switched off through a temporary manager, so the setting must outlast that object and reach
    // the next one.
    NotificationManager().setRiftBossNotification(false);
    NotificationManager notifications;
    notifications.loadMaster(json(R"({"local_notification": [
        {"id": 1, "type": "rift_boss", "day_of_week_int": 8, "time_of_day": "13:00:00"},
        {"id": 2, "type": "xp_expedition", "day_of_week_int": 7, "time_of_day": "14:00:00"}]})"));

    // No screen has been run yet, which must count as start-up too.
    notifications.handleApplicationDidEnterBackground();
    for (const Screen screen : {Screen::Start, Screen::Enroll, Screen::Maintenance, Screen::LeaderSelect}) {
        runScreen(screen);
        notifications.handleApplicationDidEnterBackground();
    }
    EXPECT_THAT(pending(), IsEmpty());

    runScreen(Screen::Home);
    notifications.handleApplicationDidEnterBackground();
    // Two points short of full stamina make 360 seconds, listed under id -1. Row 2 is due at
    // 14:00, and row 1 is left out because its type is switched off.
    EXPECT_THAT(pending(), ElementsAre(Pair(-1, 360), Pair(2, 2 * kHour)));
    notifications.handleApplicationWillEnterForeground();
    EXPECT_THAT(pending(), IsEmpty());
}
