// The data manager's checks on a return to the foreground. They open real popups, so they need the game's pictures.

#include "data/DataManager.h"

#include "data/user/UserManager.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "tests/data/ManagerTest.h"
#include "tests/support/Stage.h"

using eng::ValueMap;
using DataUpdatesTest = ManagerTest;

// Each case notes the time, moves the frozen clock and runs the check that follows a return. The
// reload is offered for one of two reasons: a new day, which needs no question to the server, or a
// server version that differs from the loaded one.
TEST_F(DataUpdatesTest, AReturnToTheForegroundAsksForAReloadOnlyWhenTheDataIsStale)
{
    constexpr int kInTutorial = 9000, PAST_TUTORIAL = 99999;
    constexpr int kLoaded = 3, NEWER = 4;
    const struct {
        const char* name;
        Screen screen;
        int step, secondsAway, serverVersion;
        bool force, checksVersion, asks;
    } cases[] = {
        {"half an hour", Screen::Home, PAST_TUTORIAL, 1800, NEWER, false, false, false},
        {"longer", Screen::Home, PAST_TUTORIAL, 1801, NEWER, false, true, true},
        {"longer, same version", Screen::Home, PAST_TUTORIAL, 1801, kLoaded, false, true, false},
        {"clock set back", Screen::Home, PAST_TUTORIAL, -1801, NEWER, false, true, true},
        {"new day", Screen::Home, PAST_TUTORIAL, kDay, kLoaded, false, false, true},
        {"new day in the tutorial", Screen::Home, kInTutorial, kDay, kLoaded, false, true, false},
        {"in battle", Screen::Quest, PAST_TUTORIAL, kDay, NEWER, false, false, false},
        {"on the title", Screen::Start, PAST_TUTORIAL, kDay, NEWER, false, false, false},
        {"forced", Screen::Start, PAST_TUTORIAL, 0, NEWER, true, true, true},
    };
    Stage stage;
    Util::setupAssetsDirectory();
    int reloads = 0;
    // Stands in for the title screen that a reload leads to, and counts the visits.
    routes().title = [&](bool, bool) {
        ++reloads;
        return eng::Scene::create();
    };
    // Makes version 3 the loaded one, which the cases compare against.
    server.answer("data/version", ValueMap{{"version", kLoaded}});
    dataManager().fetchVersion([](const auto&) {});
    settle();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::Clock::freezeAt(kNoon);
        // The last login is set to noon of the frozen day, so only the cases that move by kDay
        // reach a new one.
        userManager().setUserData(
            ValueMap{{"previous_daily_login_timestamp", kNoon},
                     {"tutorial_step", c.step},
                     {"tutorial_step_map", ValueMap{{"row", ValueMap{{"completed_step", c.step}}}}}});
        const BaseScene* screen = runScreen(c.screen);
        server.answer("data/version", ValueMap{{"version", c.serverVersion}});
        server.calls.clear();

        dataManager().recordCurrentTime();
        eng::Clock::freezeAt(kNoon + c.secondsAway);
        dataManager().checkUpdates(c.force);

        // The flag compares as 0 or 1, so a second request would fail as well.
        EXPECT_EQ(server.countCalls("data/version"), c.checksVersion);
        EXPECT_EQ(screen->getMessageDialog() != nullptr, c.asks);
        // Finding a newer version must not adopt it, or the next check would take the old data for
        // current.
        EXPECT_EQ(dataManager().getDataVersion(), kLoaded);
        if (c.asks) {
            reloads = 0;
            stage.tap("OK");
            EXPECT_EQ(reloads, 1);
        }
    }
}
