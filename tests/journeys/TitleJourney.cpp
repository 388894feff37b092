/*
 * Starts the game at its title screen and follows it through login, master data, player data and
 * asset packages to the screen where play goes on. Failures, client versions, maintenance and
 * packages are set on the test server, and each dialog is answered as a player would. Request
 * counts then show which steps ran again. Tests that need a restart run several games on one
 * Installation, which keeps the account, the key-value store and the downloaded files.
 */
#include "battle/model/SavedBattle.h"
#include "data/unit/UnitManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "server/api/Services.h"
#include "tests/support/Zip.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"

#include <gmock/gmock.h>

using namespace eng;
using quest::arriveAt;
using server::TutorialStep;

namespace {

constexpr const char* kPackagePath = "assets/home.zip";

/// Puts a loading picture in the place of the home screen's ship.
std::string packageWithNewShip()
{
    return zipArchive({{"iphonehd/home/space_ship_back.png", Files::read("iphonehd/loading/loading_1.png").value()}});
}

bool showsNewShip(Journey& game)
{
    arriveAt(game, Screen::Home);
    // The picture's size tells the two apart: 320 by 568 belongs to the loading picture from the
    // package.
    return game.waitFor("space_ship_back.png")->getContentSize() == Size(320, 568);
}

// Returns right after the tap, so that a test can meet the title's dialogs itself.
void launchAndTap(Journey& game)
{
    game.launch();
    title::tapToStart(game);
}

} // namespace

TEST(TitleJourney, EachFailedStepIsRetriedAlone)
{
    Journey game;
    game.signUp();
    // Stopped only after the sign-up, which needs the server.
    game.stopServer();
    launchAndTap(game);
    game.tap(visibleSize().centre());
    game.waitFor(Util::LS("SERVER ERROR"));
    game.wait(0.6f);
    game.screenshot("title-server-off");

    game.startServer();
    // Both refusals are prepared together, but each waits for its own path and is used up by one
    // request.
    game.server().refuseNext("data/master", "No master data.");
    game.server().refuseNext("data/user_master", "No player data.");
    title::answer(game, Util::LS("SERVER ERROR"));
    title::answer(game, "No master data.");
    game.waitFor("No player data.");
    EXPECT_FALSE(game.sees("*% " + Util::LS("COMPLETE")));
    title::answer(game, "No player data.");

    arriveAt(game, Screen::Home);
    // The first attempt met a stopped server and is not counted, so one login is left. The two
    // data requests count 2 each, one refused and one granted; a retry that began from the start
    // would raise the earlier counts.
    EXPECT_EQ(game.server().requestCount("access/login"), 1);
    EXPECT_EQ(game.server().requestCount("data/master"), 2);
    EXPECT_EQ(game.server().requestCount("data/user_master"), 2);
}

TEST(TitleJourney, AnOldClientIsHeldAtTheUpdateDialog)
{
    Journey game;
    game.signUp();
    game.server().setClientVersion(server::ClientVersion::TooOld);
    launchAndTap(game);
    title::answer(game, Util::LS("FORCED_UPDATE_TITLE"), Util::LS("UPDATE"));
    game.screenshot("title-forced-update");
    EXPECT_THAT(game.desktop().openedUrls, testing::ElementsAre("https://tolvane.example/"));

    // Neither the UPDATE button nor a tap beside the dialog may let the player on.
    game.tap(Vec2(20, 400));
    game.wait(2);
    EXPECT_TRUE(game.sees(Util::LS("FORCED_UPDATE_TITLE")));
    EXPECT_EQ(game.server().requestCount("access/login"), 1);
    // The login is where the old version is noticed, and no data may be requested after it.
    EXPECT_EQ(game.server().requestCount("data/master"), 0);
}

TEST(TitleJourney, ANewerClientMovesToStaging)
{
    Journey game({.staging = true});
    game.signUp();
    game.server().setClientVersion(server::ClientVersion::TooNew);
    launchAndTap(game);
    game.waitFor("*.B");
    arriveAt(game, Screen::Home);
    // This counter takes no path, so a lower limit is checked and not the count of one request.
    EXPECT_GE(game.server().stagingRequestCount(), 4);
}

TEST(TitleJourney, AClientTooNewForStagingTooIsToldSo)
{
    // Without the staging option, the second login gets the same answer as the first. Two logins
    // are thus expected: one that sends the client on and one that ends in the message.
    Journey game;
    game.signUp();
    game.server().setClientVersion(server::ClientVersion::TooNew);
    launchAndTap(game);
    game.waitFor("This version of the game is newer than the server.");
    EXPECT_EQ(game.server().requestCount("access/login"), 2);
}

TEST(TitleJourney, MaintenanceHoldsThePlayerUntilItIsOver)
{
    Journey game;
    game.signUp();
    game.server().setMaintenance(true);
    launchAndTap(game);
    arriveAt(game, Screen::Maintenance);
    game.screenshot("title-maintenance");
    // Maintenance is still on, so this answer must leave the player here; the same dialog is
    // answered again below.
    title::answer(game, Util::LS("MAINTENANCE"));
    EXPECT_EQ(game.server().requestCount("maintenance/active"), 1);

    game.server().setMaintenance(false);
    title::answer(game, Util::LS("MAINTENANCE"));
    // The end of maintenance leads back to the title, which wants its tap again.
    title::tapToStart(game);
    arriveAt(game, Screen::Home);
    // The maintenance screen must not stay on the stack beneath the home screen.
    EXPECT_EQ(director().getStackDepth(), 1);
}

TEST(TitleJourney, APublishedPackageReplacesAPictureAndIsFetchedOnce)
{
    Installation installation;
    ASSERT_TRUE(installation.run([](Journey& game) {
        game.signUp();
        game.server().publishAssetPackage("home.zip", packageWithNewShip());
        game.launchPastTitle();
        EXPECT_TRUE(showsNewShip(game));
        EXPECT_EQ(game.server().requestCount(kPackagePath), 1);
    }));
    ASSERT_TRUE(installation.run([](Journey& game) {
        game.launchPastTitle();
        EXPECT_TRUE(showsNewShip(game));
        // Counts start afresh with each run, so 0 means that the digest stored by the first run
        // was recognised.
        EXPECT_EQ(game.server().requestCount(kPackagePath), 0);
        // Overwrites the digest stored for the package, so that the next run finds a mismatch.
        NativeBridge::setNativeUserProperty("home.zip", "another digest");
    }));

    // A digest that no longer fits the installed version has everything fetched afresh.
    installation.run([](Journey& game) {
        launchAndTap(game);
        title::answer(game, "Assets update needed.");
        EXPECT_TRUE(showsNewShip(game));
        EXPECT_EQ(game.server().requestCount(kPackagePath), 1);
    });
}

TEST(TitleJourney, ACorruptPackageGivesAnErrorAndTheRetryWorks)
{
    Journey game;
    game.signUp();
    // A zip archive has its directory at the end, so cutting the file after 5000 bytes makes it
    // unreadable.
    game.server().publishAssetPackage("home.zip", packageWithNewShip().substr(0, 5000));
    launchAndTap(game);
    // The broken package is still published, so this retry fails as well. With the good package
    // published before the second answer, that makes 3 downloads in all, while the player data is
    // not loaded again.
    title::answer(game, Util::LS("asset_download_error"));
    game.wait(0.5f);
    game.screenshot("title-asset-error");

    game.server().publishAssetPackage("home.zip", packageWithNewShip());
    title::answer(game, Util::LS("asset_download_error"));
    EXPECT_TRUE(showsNewShip(game));
    EXPECT_EQ(game.server().requestCount(kPackagePath), 3);
    EXPECT_EQ(game.server().requestCount("data/user_master"), 1);
}

TEST(TitleJourney, ASavedBattleThatIsQuitOrCannotBeLoadedIsForgotten)
{
    Installation installation;
    for (const std::string choice : {"QUIT", "RESUME"}) {
        installation.run([&](Journey& game) {
            game.signUp();
            // Only the stage id is stored, without a battle to go with it, so RESUME has to fail.
            KeyValueStore::instance().setInt(SavedBattle::kKey, quest::kFirstStage);
            launchAndTap(game);
            game.waitFor("RESUME MISSION?");
            game.wait(0.6f);
            game.screenshot("title-resume");
            game.tap(choice);
            if (choice == "RESUME")
                title::answer(game, Util::LS("resume_failed"));
            arriveAt(game, Screen::Home);
            EXPECT_EQ(SavedBattle::stageId(), SavedBattle::NONE);
        });
    }
}

TEST(TitleJourney, TheTutorialGoesOnWhereItStoppedAndKeepsASavedBattle)
{
    // Each pair holds the last completed step and the screen on which the tutorial continues.
    const std::pair<TutorialStep, Screen> stops[] = {
        {TutorialStep::FirstBattle, Screen::Quest},       {TutorialStep::Enhancement, Screen::Enhancement},
        {TutorialStep::Morph, Screen::MorphSelectTarget}, {TutorialStep::Summon, Screen::Units},
        {TutorialStep::SquadEdit, Screen::Squad},
    };
    for (const auto& stop : stops) {
        // A new installation for each stop, so that nothing stored by the one before carries over.
        Installation().run([&](Journey& game) {
            game.signUp({.tutorialStep = stop.first});
            KeyValueStore::instance().setInt(SavedBattle::kKey, quest::kFirstStage);
            // No question about the saved battle is answered here: during the tutorial it must
            // neither be asked nor cost the player the battle.
            game.launchPastTitle();
            EXPECT_TRUE(isScreenRunning(stop.second)) << toTag(stop.second);
            EXPECT_EQ(SavedBattle::stageId(), quest::kFirstStage);
        });
    }
}

TEST(TitleJourney, ATutorialBattleThatCannotStartCanBeTriedAgain)
{
    Journey game;
    game.signUp({.tutorialStep = TutorialStep::Registered});
    game.server().refuseNext("quest/stage_attempt", "No attempt.");
    launchAndTap(game);
    game.waitFor("No attempt.");

    // A battle needs a party of four.
    unitManager().clearSquads();
    // The server would now grant the attempt, but the client has no squad left, so the retry fails
    // for a different reason.
    title::answer(game, "No attempt.");
    game.waitFor(Util::LS("server_error"));

    // Brings the squad back for the last retry. The callback can stay empty, because the battle on
    // the stack shows whether it worked.
    unitManager().syncSquad([](auto) {});
    title::answer(game, Util::LS("server_error"));
    game.waitUntil("the battle", [] { return director().getStackDepth() == 2; });
}
