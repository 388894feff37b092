// What the world offers by the hour and by the week.
#include "data/DataManager.h"
#include "data/shop/ShopManager.h"
#include "data/unit/UnitManager.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "tests/support/game/Journey.h"

#include <gtest/gtest.h>

namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

// Each skip of the clock is measured against one two-hour window that closes nine hours after the
// stage's start time.
TEST(ScheduleJourney, TheEveningsOverloadIsAnnouncedAndKept)
{
    constexpr int kCommonUnit = 1;
    Journey game({.startTime = Stage::kStartTime + 7 * kHour});
    const server::Account account = game.signUp({.units = std::vector<server::AccountSetup::Unit>(5, {kCommonUnit})});
    game.startAt(routes().units);
    game.waitFor("100% " + Util::LS("OVERLOAD"));
    EXPECT_TRUE(game.sees("icon_callout.png"));
    // The clock starts at +7 h and the window closes at +9 h, so 7200 seconds remain; the
    // tolerance of 5 covers the time that signing up and starting take.
    EXPECT_NEAR(unitManager().getActiveEnhancementOverload().secondsLeft, 2 * kHour, 5);
    game.screenshot("overload-hours");

    // The banner promises 100%, so all five enhancements must come back overloaded; one miss fails
    // the test.
    for (const int material : account.unitIds) {
        const server::Params params{
            {"target", std::to_string(account.squadIds[0])}, {"material", std::to_string(material)}, {"tutorial", "0"}};
        EXPECT_TRUE(
            game.server().call(account.uid, server::Method::Post, "unit/enhance", params)["overloaded"].asBool());
    }

    game.skipTime(2 * kHour);
    EXPECT_EQ(unitManager().getActiveEnhancementOverload().id, -1);
    // Into next week, still on the master data of this one.
    game.skipTime(7 * kDay - kHour);
    // The skips add up to 7 + 2 + 168 - 1 = 176 hours, which is +8 h on the same weekday a week
    // later and so an hour before that window closes.
    EXPECT_GT(unitManager().getActiveEnhancementOverload().id, 0);
}

TEST(ScheduleJourney, TheSpotlightShowsItsWeekAndMovesOnWithTheNextData)
{
    // Looks the entry up again on each call and returns a copy, so thisWeek keeps the old values
    // when the data is replaced.
    const auto premium = [] { return shopManager().getActive().at(0).first; };
    Journey game;
    game.startAt();
    game.tap("footerGacha");
    game.waitFor("01/13 - 01/19");
    const GachaItemData thisWeek = premium();
    EXPECT_TRUE(game.sees(thisWeek.iconImg));
    game.wait(1);
    game.screenshot("summon-spotlight");

    game.skipTime(5 * kDay);
    // Five days on, the entry is unchanged, because only the sync below replaces the data.
    EXPECT_EQ(premium().id, thisWeek.id);
    EXPECT_EQ(premium().expired, "");

    dataManager().checkVersion();
    game.waitFor(Util::LS("Updates Available"));
    bool loaded = false;
    dataManager().syncMaster([&](const ManagerRequest::Status& status) { loaded = status.ok(); }, nullptr);
    game.waitUntil("the new master data", [&] { return loaded; });
    EXPECT_EQ(premium().published, "2025-01-20 00:00:00");
    EXPECT_NE(premium().iconImg, thisWeek.iconImg);
}

} // namespace
