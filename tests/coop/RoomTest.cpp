/*
 * Checks co-op lobbies and rooms from the first tap to the launch, with the stress on how they
 * end. Some tests run several games in a crew; others run one game and hand it messages from
 * made-up players, which gives full control over sender and order. The server can hold, refuse or
 * delay its answers, which opens the short gaps in which someone leaves or a connection breaks. In
 * most tests the room has to end with the right message and lead the player back out.
 */
#include "coop/QuestMultiRoom.h"
#include "data/quest/QuestManager.h"
#include "engine/core/KeyValueStore.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "server/rules/Squads.h"
#include "tests/coop/Peers.h"
#include "tests/support/game/QuestSteps.h"

using namespace eng;
using server::Controls;
using testing::ElementsAre;

namespace {

constexpr const char* kHandOverError = "One of the players has left at Mission launch. Please restart the Mission.";

// Brings the game into a room of its own as the host; tests with made-up guests start from here.
void openOwnRoom(Player& host)
{
    coop::openLobby(host, RoomType::Public);
    coop::hostRoom(host, coop::kFirstStage);
}

// Sender and owner are separate, so that a test can also send units that are not the sender's own.
void receiveUnits(int sender, int owner)
{
    receive<UserUnitMessage>(sender, [=](UserUnitMessage& message) { message.first = message.second = unitOf(owner); });
}

// Keeps the order of the seats and any repeats, so a unit that was seated twice would show.
std::vector<int> ownersOf(const std::vector<UserUnit>& units)
{
    std::vector<int> uids;
    std::ranges::transform(units, std::back_inserter(uids), &UserUnit::uid);
    return uids;
}

TEST(Lobby, TellsWhenNoRoomIsOpenAndRemembersWhichLobbyWasEnteredLast)
{
    Journey game;
    // Reads the store anew on each call, because the value changes as the player switches lobbies.
    const auto stored = [] { return KeyValueStore::instance().getString(QuestManager::QUEST_CURRENT_ROOM); };
    coop::openLobby(game, RoomType::Private);
    EXPECT_EQ(stored(), "quest_room_private");
    game.tap(Util::LS("PUBLIC MODE"));
    game.waitFor(Util::LS("PRIVATE MODE"));
    // Switching inside the lobby is remembered in the same way as entering it from outside.
    EXPECT_EQ(stored(), "quest_room_public");

    game.tap(Util::LS("JOIN MISSION"));
    game.waitFor(Util::LS("ALL MISSIONS FULL"));
    game.screenshot("coop-all-full");
}

TEST(Lobby, KeepsAPlayerWithAFullInventoryOut)
{
    Journey game;
    game.signUp({.maxUnit = 4});
    coop::openLobby(game, RoomType::Public);
    game.tap(Util::LS("JOIN MISSION"));
    EXPECT_NE(runningScreen()->getBacking(), nullptr);
    // The popup comes from the game itself: the inventory is checked before the server is asked.
    EXPECT_EQ(game.server().requestCount("multiplayer/join_public"), 0);
}

TEST(Lobby, TellsWhyAJoinWasRefused)
{
    Journey game;
    // The pauses let a popup settle before it is photographed and tapped, and let it go before the
    // next step.
    const auto dismiss = [&](const std::string& title, const std::string& button, const std::string& shot) {
        game.waitFor(title);
        game.wait(0.6f);
        game.screenshot(shot);
        game.tap(button);
        game.wait(0.6f);
    };
    coop::openLobby(game, RoomType::Private);
    game.tap(Util::LS("JOIN MISSION"));

    game.server().refuseNext("multiplayer/join_private", "Not today.");
    coop::enterPasscode(game, "ABCDE");
    dismiss(Util::LS("CANNOT JOIN"), Util::LS("OK"), "coop-cannot-join");

    game.server().refuseNext("multiplayer/join_private", "Full.", "room_full");
    // The passcode can be entered again without another tap on JOIN MISSION, so the refusal before
    // left the prompt open. The code room_full leads to a popup of its own, and that one closes
    // the prompt too.
    coop::enterPasscode(game, "ABCDE");
    dismiss(Util::LS("MISSION IS FULL"), Util::LS("CONTINUE"), "coop-mission-full");
    EXPECT_FALSE(game.sees(Util::LS("ENTER PASSCODE")));

    game.tap(Util::LS("PUBLIC MODE"));
    game.waitFor(Util::LS("PRIVATE MODE"));
    game.server().refuseNext("multiplayer/join_public", "Not today.");
    game.tap(Util::LS("JOIN MISSION"));
    dismiss("JOIN PUBLIC FAILED", "OK", "coop-join-failed");
}

TEST(Room, EndsWhenTheHostClosesItWhileTheGuestIsOnTheWay)
{
    Crew crew({{.name = "Bo"}});
    int host = 0;
    std::string roomId;
    // The host exists just as an account on the server, so the guest's is the one game that runs.
    crew.onServer([&](Controls& server) {
        host = server.createAccount().uid;
        roomId = server
                     .call(host, server::Method::Post, "multiplayer/lobby",
                           {{"stage_id", std::to_string(coop::kFirstStage)}, {"game_type", "2"}})["room"]
                     .asString();
        // Holding the answer keeps the guest on the way in. The room is closed during that time,
        // and the guest then arrives with an answer that is out of date.
        server.holdAnswers("multiplayer/join_public");
    });
    crew.all([](Player& guest) {
        coop::openLobby(guest, RoomType::Public);
        guest.tap(Util::LS("JOIN MISSION"));
    });
    crew.onServer([&](Controls& server) {
        server.call(host, server::Method::Post, "multiplayer/close_lobby", {{"room", roomId}});
        server.releaseAnswers();
    });
    crew.all([](Player& guest) {
        coop::dismissEnding(guest, Util::LS("LOBBY CLOSED"), Util::LS("OK"), "coop-lobby-closed");
    });
}

TEST(Room, EndsWhenItsJoinFails)
{
    playAlone([](Player& guest) {
        coop::openLobby(guest, RoomType::Public);
        RoomData room;
        room.stageId = coop::kFirstStage;
        // The server knows no such room. The scene is pushed directly, because the lobby would not
        // lead to it.
        room.roomId = "gone";
        director().pushScene(QuestMultiRoom::createScene(room));
        coop::dismissEnding(guest, Util::LS("HOST LEFT"), Util::LS("OK"));
    });
}

TEST(Room, EndsWhenItsFirstConnectionFails)
{
    Journey game;
    coop::openLobby(game, RoomType::Public);
    // The lobby still needs the server, so it is stopped just before the room scene opens its
    // connection.
    game.stopServer();
    RoomData room;
    room.stageId = coop::kFirstStage;
    director().pushScene(QuestMultiRoom::createScene(room));
    coop::dismissEnding(game, coop::kTerminated, "CONTINUE");
}

TEST(Room, EndsWhenItsJoinIsNotAnsweredInTenSeconds)
{
    Crew crew({{.name = "Ada"}});
    // One second more than the ten that a join may take.
    crew.delay(0, 11);
    crew.all([](Player& host) {
        openOwnRoom(host);
        coop::dismissEnding(host, Util::LS("CONNECTION ERROR"), Util::LS("CONTINUE"), "coop-join-error");
    });
}

TEST(Room, DoesNotSurviveTheBackground)
{
    playAlone([](Player& host) {
        coop::openLobby(host, RoomType::Public);
        // The second round puts the unit detail over the room, so the ending must also come
        // through when the room is not the top screen.
        for (const bool covered : {false, true}) {
            coop::hostRoom(host, coop::kFirstStage);
            if (covered)
                coop::openUnitDetail(host);
            host.goToBackground();
            // The connection is dropped on the way to the background, not on the return.
            EXPECT_FALSE(SocketManager::getInstance()->getIsConnected());
            host.comeToForeground();
            coop::dismissEnding(host, coop::kTerminated, "CONTINUE");
        }
    });
}

TEST(Room, ARoomThatLostItsConnectionOnTheWayInIsNotJoinedByTheReconnect)
{
    // Counts the connections and join messages that reach the game while it exists. It adds and
    // removes itself as an observer, so it has to be destroyed while the game still runs.
    struct JoinWatch : SocketObserver {
        JoinWatch() { SocketManager::getInstance()->addObserver(this); }
        ~JoinWatch() override { SocketManager::getInstance()->removeObserver(this); }
        void onNotify(std::shared_ptr<NetworkMessage> message) override
        {
            // messageAs gives null for other kinds of message, so this adds 1 for a join and 0
            // otherwise.
            joins += messageAs<JoinedMessage>(message) != nullptr;
        }
        void onClose() override {}
        void onConnect() override { ++connects; }
        void onError() override {}
        int joins = 0;
        int connects = 0;
    };
    std::unique_ptr<JoinWatch> watch;
    Crew crew({{.name = "Ada"}});
    crew.all([&](Player& host) {
        coop::openLobby(host, RoomType::Public);
        // Starts without a connection, so that hosting has to open one and the watch counts from
        // zero.
        SocketManager::getInstance()->disconnect();
        watch = std::make_unique<JoinWatch>();
    });
    // The socket opens, but the server's word that it is connected is still on its way when it is cut.
    crew.delay(0, 60);
    crew.all([](Player& host) { coop::hostRoom(host, coop::kFirstStage); });
    crew.cutOff(0);
    // Takes the delay away again, so that the reconnect gets through.
    crew.delay(0, 0);
    crew.all([&](Player& host) {
        host.waitFor(coop::kTerminated);
        host.wait(32);
        // Shows that the reconnect did take place during the wait. Without this, zero joins would
        // prove nothing.
        EXPECT_EQ(watch->connects, 1) << "the connection's own reconnect";
        EXPECT_EQ(watch->joins, 0);
        host.screenshot("coop-terminated-after-reconnect");
        coop::dismissEnding(host, coop::kTerminated, "CONTINUE");
        // The watch is declared before the crew and would outlive it, so it is taken off here,
        // inside the running game.
        watch.reset();
    });
}

TEST(Room, AJoinWithoutARoomSceneArmsNoTimeOut)
{
    playAlone([](Player& game) {
        game.startAt();
        QuestMenuSocketManager observer;
        observer.connect([&] { observer.sendConnected("main"); });
        // Longer than the ten seconds after which a room gives up on its join. Without a room the
        // connection must still be there.
        game.wait(11);
        EXPECT_TRUE(observer.getIsConnected());
    });
}

TEST(Room, TheHostSeatsEachSendersOwnUnitsUpToFour)
{
    playAlone([](Player& host) {
        openOwnRoom(host);
        // A reference to the scene's own room, so the checks below see each change that the
        // messages make.
        const RoomData& room = host.first<QuestMultiRoom>()->getRoom();
        const int me = host.account().uid;
        receive<ReadyMessage>(kBo);
        // A stranger sends the host's units. They are not the sender's own, so nobody is seated.
        receiveUnits(kStranger, me);
        // Bo sends his units twice and gets one seat. With the host, three guests fill the four
        // seats, so kCleo + 2 is left out.
        for (const int guest : {kBo, kBo, kCleo, kCleo + 1, kCleo + 2})
            receiveUnits(guest, guest);
        EXPECT_THAT(ownersOf(room.userUnits), ElementsAre(me, kBo, kCleo, kCleo + 1));
        EXPECT_EQ(room.userUnits[0].owner.name, "Ada");
        // Bo's ready message came before his units, and he ends up as not ready, unlike the other
        // two.
        EXPECT_EQ(room.readyMap, (std::map<int, bool>{{kBo, false}, {kCleo, true}, {kCleo + 1, true}}));

        receive<LeaveMessage>(kBo);
        // The units of a player who leaves are taken out of the backup list as well.
        EXPECT_THAT(ownersOf(room.backupUserUnits), ElementsAre(me, kCleo, kCleo + 1));
        EXPECT_TRUE(host.sees(Util::LS("LEFT...")));
    });
}

TEST(Room, TheHandOverWaitsForEveryPlayerAndThenGivesUp)
{
    playAlone([](Player& host) {
        openOwnRoom(host);
        const RoomData& room = host.first<QuestMultiRoom>()->getRoom();
        const int me = host.account().uid;
        receiveUnits(kBo, kBo);
        receiveUnits(kCleo, kCleo);
        quest::tapLaunch(host);
        host.wait(12);

        // A copy, unlike room, to compare with later. The empty fourth seat has been filled with
        // the host's own unit.
        const RoomData filled = room;
        EXPECT_THAT(ownersOf(filled.userUnits), ElementsAre(me, kBo, kCleo, me));
        // The seats are fixed by now, so a changed unit from a seated player must have no effect.
        receive<UserUnitMessage>(kBo, [](UserUnitMessage& message) { (message.first = unitOf(kBo)).level = 9; });
        EXPECT_EQ(room, filled);

        // Bo's second answer and the stranger's must not stand in for Cleo's, which does not come.
        // The launch therefore waits for her and then gives up.
        for (const int sender : {kBo, kBo, kStranger})
            receive<ReceivedMessage>(sender);
        receive<SyncRoomMessage>(me);
        host.waitFor(kHandOverError, 10);
    });
}

TEST(Room, BattleDataThatCannotBePlayedEndsTheLaunchAtOnce)
{
    playAlone([](Player& host) {
        openOwnRoom(host);
        // The message carries no battle data, which makes it unplayable. From a stranger it is
        // ignored; the same message under the host's own uid ends the launch.
        receive<QuestBattleDataMessage>(kStranger);
        host.wait(0.5f);
        EXPECT_FALSE(host.sees(kHandOverError));
        receive<QuestBattleDataMessage>(host.account().uid);
        // The short limit tells this ending apart from the one that comes when waiting for players
        // runs out.
        host.waitFor(kHandOverError, 0.5f);
    });
}

TEST(Room, DoesNotStartWhenTheLastGuestLeavesWhileTheLobbyCloses)
{
    Crew crew({{.name = "Ada"}});
    // Keeps the launch waiting for its answer, so that the guest can leave in between.
    crew.onServer([](Controls& server) { server.holdAnswers("multiplayer/close_lobby"); });
    crew.all([](Player& host) {
        openOwnRoom(host);
        receiveUnits(kBo, kBo);
        quest::tapLaunch(host);
        // A second tap during the wait must not send another request, as the count at the end
        // shows.
        quest::tapLaunch(host);
        receive<LeaveMessage>(kBo);
    });
    crew.onServer([](Controls& server) { server.releaseAnswers(); });
    crew.all([](Player& host) { coop::dismissEnding(host, "NOT ENOUGH PLAYER", "OK"); });
    crew.onServer([](Controls& server) { EXPECT_EQ(server.requestCount("multiplayer/close_lobby"), 1); });
}

TEST(Room, SeatsAGuestWhoJoinsBeforeTheHostDoes)
{
    Crew crew({{.name = "Ada"}, {.name = "Bo"}});
    // The host's messages take 4 seconds, so the guest's join arrives before the host's own.
    crew.delay(0, 4);
    coop::gather(crew, coop::kFirstStage);
    crew.all([](Player& player) {
        // Runs in both games: each must show Bo and the label of the second player.
        player.waitFor("Bo");
        player.waitFor(Util::LS("Player Two"));
    });
}

TEST(Room, AGuestWhoseSquadChangeIsRefusedStaysInThePicker)
{
    Crew crew({{.name = "Ada"}, {.name = "Bo"}});
    crew.onServer([&](Controls& server) {
        // The units are read before the edit. Three of them go into squad 1, so that the guest has
        // a second squad to switch to.
        const server::Json units = server.playerData(crew.uid(1))["unit"]["user_unit"];
        server.edit(crew.uid(1), [&](const server::Context& player) {
            for (int slot = 0; slot < 3; ++slot)
                placeInSquad(player, 1, slot, units.at(slot)["id"].asInt());
        });
        // Refuses a single request, so the same choice succeeds when the guest taps again below.
        server.refuseNext("mydata/deck", "Not today.");
    });
    coop::gather(crew, coop::kFirstStage);
    crew.one(1, [](Player& guest) {
        guest.tap(Util::LS("CHANGE SQUAD"));
        quest::arriveAt(guest, Screen::QuestRoomSquadSelect);
        quest::nextSquad(guest);
        guest.tap(Util::LS("SELECT SQUAD"));
        guest.waitFor("SQUAD EDIT ERROR");
        guest.wait(0.6f);
        guest.tap("OK");
        quest::arriveAt(guest, Screen::QuestRoomSquadSelect);
        guest.tap(Util::LS("SELECT SQUAD"));
        quest::arriveAt(guest, Screen::QuestMultiRoom);
    });
}

TEST(Room, GuestsLeaveByEveryWayAndTheHostsLeaveEndsIt)
{
    Crew crew({{.name = "Ada"}, {.name = "Bo"}, {.name = "Cleo"}, {.name = "Dmitri"}});
    coop::gather(crew, coop::kFirstStage);
    // Each way out asks the same question, so guests and host share this step.
    const auto confirm = [](Player& player) {
        player.waitFor(Util::LS("LEAVE MISSION?"));
        player.screenshot("coop-leave");
        player.tap(Util::LS("LEAVE"));
    };
    crew.one(1, [&](Player& guest) {
        guest.pressBack();
        confirm(guest);
        quest::arriveAt(guest, Screen::QuestMultiPlayer);
    });
    crew.one(2, [&](Player& guest) {
        guest.tap(Util::LS("CHANGE SQUAD"));
        quest::arriveAt(guest, Screen::QuestRoomSquadSelect);
        // Leaving from the squad picker goes straight to the home screen, while the back key in
        // the room leads to the lobby.
        guest.tap("HOME");
        confirm(guest);
        quest::arriveAt(guest, Screen::Home);
    });
    // The last guest looks at a unit when the host leaves, so the ending has to reach a covered
    // room.
    crew.one(3, coop::openUnitDetail);
    crew.one(0, [&](Player& host) {
        // Two guests have left by now, so the host and the last guest remain, in their old order.
        EXPECT_THAT(ownersOf(host.first<QuestMultiRoom>()->getRoom().userUnits), ElementsAre(crew.uid(0), crew.uid(3)));
        host.tap(Util::LS("LEAVE"));
        confirm(host);
    });
    crew.one(3, [](Player& guest) { coop::dismissEnding(guest, Util::LS("HOST LEFT"), Util::LS("OK")); });
}

} // namespace
