/*
 * Drives the developer screens behind the menu and compares what a tap shows with the client's
 * managers and with the requests that reached the test server. A test starts a Journey, opens a
 * screen from the menu, scrolls to a row, taps it and answers the message that follows. The rows
 * of one test work on the same account, so later expectations build on what earlier rows left
 * behind. The socket tests also wait on a real connection, for which they turn frames without
 * advancing the game's time.
 */
#include "data/coop/RoomMessages.h"
#include "data/goal/GoalManager.h"
#include "data/item/ItemManager.h"
#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Files.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "frame/BaseScene.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "net/assets/AssetsManager.h"
#include "net/coop/SocketManager.h"
#include "net/coop/SocketObserver.h"
#include "server/core/Context.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"
#include "units/list/UnitFilterPopup.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

using namespace eng;
using quest::arriveAt;
using testing::ElementsAre;

namespace {

/// Scrolls down the list until the row is clear of the footer, and taps it.
void tapRow(Journey& game, const std::string& label)
{
    // The position is read only when the row is seen, thanks to the short circuit. A row at height
    // 40 is dragged up until it passes 70. After 20 drags the tap is tried anyway, and since the
    // drags go one way, a row scrolled past the top is not brought back.
    for (int drags = 0; drags < 20 && !(game.sees(label) && game.find(label)->getWorldPosition().y > 70); ++drags) {
        game.drag({160, 100}, {160, 200}, 1);
        game.wait(0.6f);
    }
    game.tap(label);
    game.wait(0.4f);
}

void openFromMenu(Journey& game, const std::string& key)
{
    game.startAt();
    game.tap("footerMenu");
    arriveAt(game, Screen::Menu);
    tapRow(game, Util::LS(key));
    game.wait(0.6f);
}

void runRow(Journey& game, const std::string& label, const std::string& message)
{
    tapRow(game, label);
    title::answer(game, message);
}

void fillAndGet(Journey& game, const std::vector<std::string>& texts)
{
    // Texts go into the boxes in the order in which all() returns them, and at() throws if there
    // are more texts than boxes. An empty list leaves the fields untouched and just taps GET.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        game.tap(game.all<EditBox>().at(i));
        game.type(texts[i]);
    }
    game.tap("GET");
}

UserData profile()
{
    // Returned by value, so a profile saved before a row runs keeps its old numbers for
    // comparison.
    return userManager().getUserData();
}

/// The socket works in real time, so frames are turned without letting any of the game's time pass.
void waitForSocket(Journey& game, const std::string& what, const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            game.fail("Waited in vain for " + what);
        // A step of zero draws no game time, so the game's own time-outs cannot expire here; the
        // one-minute limit above is measured on the real clock.
        director().step(0);
        std::this_thread::yield();
    }
}

/// Hears the launch that the room echoes.
struct LaunchListener : SocketObserver {
    // Registration lasts exactly as long as the object, so a listener has to exist before the
    // launch that it should hear.
    LaunchListener() { SocketManager::getInstance()->addObserver(this); }
    ~LaunchListener() override { SocketManager::getInstance()->removeObserver(this); }
    void onNotify(std::shared_ptr<NetworkMessage> message) override
    {
        // Other kinds of message give a null cast and are ignored; a later launch replaces an
        // earlier one.
        if (const auto heard = std::dynamic_pointer_cast<QuestBattleDataMessage>(message))
            launch = heard;
    }
    void onClose() override {}
    void onConnect() override {}
    void onError() override {}

    std::shared_ptr<QuestBattleDataMessage> launch;
};

} // namespace

TEST(DebugJourney, TheMenuHidesTheDeveloperScreensFromPlayers)
{
    Journey game;
    game.startAt();
    game.tap("footerMenu");
    arriveAt(game, Screen::Menu);
    EXPECT_FALSE(game.sees(Util::LS("Debug")));
    EXPECT_FALSE(game.sees(Util::LS("Socket test")));
}

TEST(DebugJourney, TheRowsChangeTheAccount)
{
    Journey game({.debug = true});
    openFromMenu(game, "Debug");
    game.screenshot("debug-rows");
    const UserData before = profile();
    ASSERT_GT(before.walletPoint, 0) << "Nothing for \"0 Prism\" to take away";

    runRow(game, "Add friend point 5000", "Got gacha point");
    EXPECT_EQ(profile().gachaPoint, before.gachaPoint + 5000);
    runRow(game, "0 Prism", "Prism");
    // The row sends a difference and not a target: a balance of 30 is emptied by sending "-30". A
    // balance of 0 would prove nothing, hence the assertion above.
    EXPECT_EQ(game.server().lastParams("debug/wallet_point").text("wallet_point"), std::to_string(-before.walletPoint));
    runRow(game, "Add prism 500", "Got Prism");
    // The total reads exactly 500 because the row before emptied the balance.
    EXPECT_TRUE(game.sees("500"));
    runRow(game, "0 Stamina", "No more stamina");
    EXPECT_EQ(profile().stamina, 0);
    runRow(game, "Full Stamina", "Got full stamina");
    EXPECT_EQ(profile().stamina, before.staminaMax);
    // Unlike the prism row, this one sends the full amount itself and not the difference.
    EXPECT_EQ(game.server().lastParams("debug/stamina").text("stamina"), std::to_string(before.staminaMax));
    runRow(game, "Complete all quests", "All quest completed");
    EXPECT_TRUE(questManager().isStageCleared(101));
    EXPECT_GT(goalManager().getCompletedGoalRewardCount(), 0);
    runRow(game, "Reset user_quest", "0 quest completed");
    EXPECT_FALSE(questManager().isStageCleared(101));
    runRow(game, "Add credit 100,000", "Got some credit");
    EXPECT_EQ(profile().credit, before.credit + 100000);
    runRow(game, "Super power fever", "Enjoy Super Powers!!");
    runRow(game, "Remove none deck units", "User Unit Update");
    // The three units left are the base for the count below, where two more make five.
    EXPECT_EQ(unitManager().getUserUnits().size(), 3u);

    tapRow(game, "Get unit");
    game.screenshot("debug-get-unit");
    fillAndGet(game, {"5", "2"});
    title::answer(game, "You got unit_id: 5 quantity: 2");
    EXPECT_EQ(unitManager().getUserUnits().size(), 5u);
    runRow(game, "Add morph materials", "Got some morph materials");
    EXPECT_EQ(itemManager().getUserItemById(14).quantity, 100);
    tapRow(game, "Add level");
    game.screenshot("debug-add-level");
    fillAndGet(game, {"4"});
    title::answer(game, "You have leveled up");
    EXPECT_EQ(profile().level, before.level + 4);

    runRow(game, "Reset user_goal", "GOALS RESET");
    EXPECT_EQ(goalManager().getCompletedGoalRewardCount(), 0);
    runRow(game, "Complete all goals", "All goals completed");
    EXPECT_GT(goalManager().getCompletedGoalRewardCount(), 0);
    const std::string filter = UnitFilterPopup::pathFor("315");
    writeFileAtomically(filter, "x");
    runRow(game, "Reset units filter setting", "Fileter setting is removed successfully.");
    EXPECT_FALSE(std::filesystem::exists(filter));
    // None of the drags ran a row.
    EXPECT_EQ(game.server().requestCount("debug/credit"), 1);
}

TEST(DebugJourney, AFailedRequestLeavesTheScreenUsable)
{
    Journey game({.debug = true});
    openFromMenu(game, "Debug");
    for (const auto& [row, path] :
         {std::pair("0 Stamina", "debug/stamina"), std::pair("Reset user_quest", "debug/delete_user_quest"),
          std::pair("Complete all quests", "debug/complete_all_quest")}) {
        // One request is refused per row and the count of 1 shows that it is not repeated. No
        // message is answered in between, so the next row can be tapped only if nothing is left in
        // front of it.
        game.server().refuseNext(path, "Not now.");
        tapRow(game, row);
        game.wait(0.6f);
        EXPECT_EQ(game.server().requestCount(path), 1);
        EXPECT_FALSE(runningScreen()->getBacking());
    }

    // The units come, but a profile that could not be fetched again reports no success.
    const std::size_t units = unitManager().getUserUnits().size();
    // This refuses the profile fetch and not the gift, so the unit count rises by one while the
    // success message stays away and the form still closes.
    game.server().refuseNext("mydata/user", "Not now.");
    tapRow(game, "Get unit");
    fillAndGet(game, {"5", "1"});
    game.wait(0.6f);
    EXPECT_EQ(unitManager().getUserUnits().size(), units + 1);
    EXPECT_FALSE(game.sees("GOT UNIT"));
    EXPECT_FALSE(game.sees("GET"));
    EXPECT_FALSE(runningScreen()->getBacking());

    tapRow(game, "Get unit");
    fillAndGet(game, {});
    title::answer(game, "INVALID INPUT");
    // The server judges what was typed, even nothing.
    EXPECT_EQ(game.server().lastParams("debug/user_unit").text("unit_id"), "");
    EXPECT_EQ(game.server().lastParams("debug/user_unit").text("quantity"), "");
    // A failure with status 500 carries no text of its own here, so the general server error is
    // expected where a refusal would show its message.
    game.server().failNext("debug/user_level", 500);
    tapRow(game, "Add level");
    fillAndGet(game, {"1"});
    title::answer(game, Util::LS("server_error"));
    EXPECT_FALSE(game.sees("GET"));
}

TEST(DebugJourney, TheDeviceForgetsItsAccountAndItsDownloads)
{
    Journey game({.debug = true});
    openFromMenu(game, "Debug");
    const std::string download = Util::getAssetsRoot() + "/download.png";
    // The file, the package and its stored property are planted first, so that the deletion has
    // something to remove and the checks at the end cannot pass on an empty device.
    writeFileAtomically(download, "x");
    mf::AssetsManager::packages = {{{"url", "pack.zip"}, {"md5", "0"}}};
    NativeBridge::setNativeUserProperty("pack.zip", "0");

    // The user goes first because deleting the assets leads to the start screen, where these rows
    // are out of reach.
    runRow(game, "Delete current user", "User Deleted");
    runRow(game, "Delete stored assets", "Removed assets successfully, go to StartScene");
    arriveAt(game, Screen::Start);
    EXPECT_EQ(NativeBridge::getNativeUserProperty("uuid"), "");
    EXPECT_EQ(NativeBridge::getNativeUserProperty("pack.zip"), "");
    EXPECT_FALSE(std::filesystem::exists(download));
}

TEST(DebugJourney, TheSocketTestJoinsAndBroadcastsALaunch)
{
    Journey game({.debug = true});
    openFromMenu(game, "Socket test");
    // Declared before JOIN is tapped, so that no launch is missed, and after the journey, so that
    // it is destroyed and unregistered while the journey still exists.
    const LaunchListener room;
    game.screenshot("debug-socket-test");
    const auto& test = dynamic_cast<Button&>(*game.waitFor("TEST")->getParent());
    EXPECT_FALSE(test.isTouchEnabled());
    game.tap("JOIN");
    waitForSocket(game, "the connection", [&] { return test.isTouchEnabled(); });
    // Past the join's time-out, which has no room to end here.
    game.wait(11);

    // The first tap is refused and the second goes through, which shows that a failed attempt
    // leaves the button usable.
    game.server().refuseNext("quest/stage_attempt", "Not now.");
    game.tap("TEST");
    title::answer(game, "Not now.");
    game.tap("TEST");
    waitForSocket(game, "the launch", [&] { return room.launch != nullptr; });
    EXPECT_EQ(room.launch->stageID, 1100);
    std::vector<std::pair<int, int>> party;
    for (const UserUnit& unit : room.launch->userUnits)
        party.emplace_back(unit.userUnitId, unit.owner.uid);
    const std::vector<int>& squad = game.account().squadIds;
    // Three squad units fill four places, so the first appears again at the end. The first two
    // places belong to uid 3 and the last two to uid 2.
    EXPECT_THAT(party, ElementsAre(std::pair(squad[0], 3), std::pair(squad[1], 3), std::pair(squad[2], 2),
                                   std::pair(squad[0], 2)));

    game.pressBack();
    arriveAt(game, Screen::Menu);
}

TEST(DebugJourney, TheSocketTestSendsNothingForASquadWithAGap)
{
    Journey game({.debug = true});
    game.signUp();
    // The account must exist before its squad can be changed, and the change comes before the game
    // is started from the menu helper. Removing the middle unit leaves a gap between two filled
    // slots.
    game.server().edit(game.uid(), [&](const server::Context& ctx) {
        ctx.db.run("DELETE FROM squad_slots WHERE user_unit_id = ?", {game.account().squadIds[1]});
    });
    openFromMenu(game, "Socket test");
    const auto& test = dynamic_cast<Button&>(*game.waitFor("TEST")->getParent());
    game.tap("JOIN");
    // TEST is disabled until the connection stands, so even this case has to join first. The count
    // of 0 below shows that the squad is checked before a request is sent.
    waitForSocket(game, "the connection", [&] { return test.isTouchEnabled(); });
    game.tap("TEST");
    title::answer(game, Util::LS("socket test needs a full squad"));
    EXPECT_EQ(game.server().requestCount("quest/stage_attempt"), 0);
}
