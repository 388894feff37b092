// The local server's lobbies and relay, through real sockets.

#include "server/coop/Relay.h"
#include "data/DataManager.h"
#include "data/coop/LobbyManager.h"
#include "data/coop/RoomMessages.h"
#include "net/NetworkAdapter.h"
#include "net/http/HttpClient.h"
#include "net/socket/WebSocket.h"
#include "server/Controls.h"
#include "server/Server.h"
#include "tests/net/NetTest.h"
#include "tests/net/SocketPeers.h"

#include <list>

using networkex::WebSocket;
using server::Method;
using testing::ElementsAre;

namespace {

// Lobbies open on this stage with game type 2. `ALobbyNeedsACoopStageAndARoomType` shows which
// stages and types are refused.
constexpr int kCoopStage = 1100;

// `argument` goes in as raw JSON, so a string must bring its own quotes: `event("leave", "42")`
// gives `5::/mf:{"name":"multiplayer:leave","args":[42]}`. The same text serves for sending and
// for comparing what arrives, so even the spacing matters.
std::string event(const std::string& name, const std::string& argument)
{
    return R"(5::/mf:{"name":"multiplayer:)" + name + R"(","args":[)" + argument + "]}";
}

/// A player's bare websocket.
struct Peer : WebSocket::Delegate {
    // Connects to the endpoint `/mf` as soon as the socket is open; `CoopRelay::open` then waits
    // for the two greetings.
    void onOpen(WebSocket*) override { socket.send("1::/mf"); }
    void onMessage(WebSocket*, const WebSocket::Data& data) override { packets.push_back(data.bytes); }
    void onClose(WebSocket*) override { closed = true; }
    void onError(WebSocket*, WebSocket::ErrorCode) override {}

    server::Account account;
    WebSocket socket;
    std::vector<std::string> packets;
    bool closed = false;
};

// Runs a real server in the test's own folder and points the game's settings at it. `Peer`s talk
// to its relay in raw packets, while `controls` reaches into the server directly. `peers` is
// declared after `world`, so the sockets are destroyed while the server still stands.
class CoopRelay : public NetTest {
protected:
    // The members are initialised before this body runs, so the server is already up and its
    // settings file can be read.
    CoopRelay()
    {
        settings = platform::Settings::load(world->settingsFile());
        applySettings();
    }

    // The handshakes that follow belong to this player until the next login, so the order of
    // logins decides who may open a socket.
    static void logIn(const server::Account& account)
    {
        NetworkAdapter::instance().request(
            "access/login", "POST",
            {{"uuid", account.uuid}, {"uupw", account.password}, {"os_type", "android"}, {"app_version", "1"}},
            [](Success*) {}, [](Error* error) { FAIL() << error->code; }, false, true);
    }

    /// Empty when it is refused.
    std::string handshake(int claimedUid) const
    {
        std::string answer;
        networkex::HttpRequest request;
        request.type = networkex::HttpRequest::Type::Get;
        request.url = "https://" + settings.socketHost + "/socket.io/1/?id=" + std::to_string(claimedUid);
        request.callback = [&](auto&, const auto& response) {
            if (response.succeeded)
                answer.assign(response.body.begin(), response.body.end());
        };
        // `answer` is returned straight after this and the callback writes to it by reference, so
        // the call has to finish the request before it returns.
        networkex::HttpClient::getInstance()->send(request, true);
        return answer;
    }

    // `session` is the whole handshake answer, such as "abc:25:60:websocket", of which only the
    // part before the first colon goes into the address. Text without a colon, such as "guessed",
    // is used whole.
    Peer& open(const server::Account& account, const std::string& session)
    {
        Peer& peer = peers.emplace_back();
        peer.account = account;
        peer.socket.init(peer, "wss://" + settings.socketHost + "/socket.io/1/websocket/" +
                                   session.substr(0, session.find(':')));
        // A refused socket closes instead of greeting, so either outcome ends the wait. The
        // greetings are then cleared, and tests count only what comes later.
        EXPECT_TRUE(runUntil([&] { return peer.closed || peer.packets.size() == 2; }));
        peer.packets.clear();
        return peer;
    }

    // Also gives an existing account a second socket, as the takeover test does.
    Peer& connect(const server::Account& account)
    {
        logIn(account);
        return open(account, handshake(account.uid));
    }

    Peer& newPlayer() { return connect(controls.createAccount()); }

    /// The server's reply.
    static std::string join(Peer& peer, const std::string& room)
    {
        // An earlier broadcast must not be taken for the reply.
        peer.packets.clear();
        peer.socket.send(event("join", '"' + room + '"'));
        EXPECT_TRUE(runUntil([&] { return !peer.packets.empty(); }));
        // Empties the list for the next count. `at` throws when no reply came, because the
        // expectation above does not stop the function.
        return std::exchange(peer.packets, {}).at(0);
    }

    // The host needs no `reserve`: opening the lobby already gives the player a seat, and the join
    // only takes it up on the socket.
    std::string host(Peer& peer)
    {
        const std::string room = controls
                                     .call(peer.account.uid, Method::Post, "multiplayer/lobby",
                                           {{"stage_id", std::to_string(kCoopStage)}, {"game_type", "2"}})["room"]
                                     .asString();
        EXPECT_EQ(join(peer, room), ok);
        return room;
    }

    // Books a seat, without which a join is answered with "fail". The server picks the room, and
    // it throws `server::Refusal` when it has none to offer.
    std::string reserve(const Peer& peer)
    {
        return controls.call(peer.account.uid, Method::Post, "multiplayer/join_public")["room"].asString();
    }

    // Needs a room that is open to guests, so a test must call `host` first.
    Peer& newGuest()
    {
        Peer& guest = newPlayer();
        EXPECT_EQ(join(guest, reserve(guest)), ok);
        return guest;
    }

    // A failed assertion returns only from this helper, and the test goes on. More packets than
    // `count` also end the wait, so callers compare the contents themselves.
    static void await(const Peer& peer, std::size_t count)
    {
        ASSERT_TRUE(runUntil([&] { return peer.packets.size() >= count; }));
    }

    // A join is answered under its own event name, with the outcome as the argument.
    const std::string ok = event("join", R"("ok")");
    const std::string fail = event("join", R"("fail")");
    // Optional so that a test can shut the server down midway with `reset`.
    std::optional<server::Server> world{
        std::in_place, server::ServerOptions{folder.path() + "world", projectRoot() + "content/world"}};
    // Refers into `world` and must not be used once that has been reset.
    server::Controls& controls = world->controls();
    // A list, because tests hold references to peers and each socket reports to its own `Peer`;
    // neither may move when another is added.
    std::list<Peer> peers;
};

TEST_F(CoopRelay, ASocketBelongsToTheSessionThatShookHands)
{
    const auto player = controls.createAccount();
    const auto victim = controls.createAccount();
    logIn(player);
    // The login is the player's, so claiming another player's id yields no session.
    EXPECT_EQ(handshake(victim.uid), "");

    const std::string session = handshake(player.uid);
    EXPECT_THAT(session, testing::EndsWith(":25:60:websocket"));
    EXPECT_TRUE(open(player, "guessed").closed);
    EXPECT_FALSE(open(player, session).closed);
    EXPECT_TRUE(open(player, session).closed) << "a session id works once";

    controls.expireSessions();
    // The same request succeeded above, so the refusal comes from the expiry alone.
    EXPECT_EQ(handshake(player.uid), "");
    // Id 0 must not pass as the player of a session that no longer exists.
    EXPECT_EQ(handshake(0), "");
}

TEST_F(CoopRelay, TheJoinReplyTellsHowTheRoomStands)
{
    Peer& owner = newPlayer();
    Peer& guest = newPlayer();
    const std::string room = host(owner);
    EXPECT_EQ(join(guest, room), fail) << "no seat";
    EXPECT_EQ(join(guest, "main"), fail) << "the test room needs --debug";

    // The seat is booked before the room closes, so the guest is told "close" and not the "fail"
    // of someone without a seat.
    reserve(guest);
    controls.call(owner.account.uid, Method::Post, "multiplayer/close_lobby", {{"room", room}});
    EXPECT_EQ(join(guest, room), event("join", R"("close")"));

    // The same socket moves on to a new room.
    const std::string next = host(owner);
    // By now the old room answers "fail" and no longer "close".
    EXPECT_EQ(join(guest, room), fail);
    EXPECT_EQ(reserve(guest), next);
    EXPECT_EQ(join(guest, next), ok);
}

TEST_F(CoopRelay, BroadcastsReachTheWholeRoomInOneOrderAndNobodyElse)
{
    Peer& owner = newPlayer();
    host(owner);
    Peer* const members[] = {&owner, &newGuest(), &newGuest(), &newGuest()};
    // Hosts only after the guests are seated; with two rooms open, a guest could have been placed
    // in this one.
    Peer& outsider = newPlayer();
    host(outsider);

    // None of these may close the owner's socket or put a packet into the room. The long run of
    // brackets would exhaust the stack of a parser that recurses without a limit.
    for (const std::string& junk :
         {std::string("5::/mf:{"), std::string("9"), std::string(), "5::/mf:" + std::string(100'000, '['),
          event("checkroom", R"("r")"), event(":reconnect", "")})
        owner.socket.send(junk);
    // Taking turns mixes the senders. `uid * 100 + round` is unique to sender and round, as rounds
    // stay below 100: player 12 sends 1203 in round 3.
    for (int round = 0; round < 25; ++round)
        for (Peer* member : members)
            member->socket.send(event("broadcast", '"' + std::to_string(member->account.uid * 100 + round) + "+/=$\""));

    for (Peer* member : members) {
        // Four members send 25 broadcasts each, and senders receive their own too, which makes
        // 100. The owner comes first, so its list is complete before the others are compared with
        // it.
        await(*member, 100);
        EXPECT_EQ(member->packets, owner.packets);
    }
    EXPECT_THAT(owner.packets,
                testing::Contains(event("broadcast", '"' + std::to_string(owner.account.uid * 100) + "+/=$\"")));
    // Counts what the server queued for the outsider, so a stray packet still on its way would
    // show as well.
    EXPECT_EQ(controls.relay().traffic(outsider.account.uid).queued, 3u) << "two greetings and its join reply";
}

TEST_F(CoopRelay, ALeaveNamesTheSocketsOwnPlayerAndRelayingGoesOn)
{
    Peer& owner = newPlayer();
    host(owner);
    Peer& leaver = newGuest();
    Peer& stayer = newGuest();

    // The leaver names another player here, yet the room is told the leaver's own id. The second
    // leave and the broadcast come from outside the room and reach nobody.
    leaver.socket.send(event("leave", std::to_string(stayer.account.uid)));
    leaver.socket.send(event("leave", std::to_string(leaver.account.uid)));
    leaver.socket.send(event("broadcast", R"("too late")"));
    // Waiting for the first leave before the owner is dropped fixes the order of the two.
    await(stayer, 1);
    // A lost connection is announced to the room just like a leave.
    controls.relay().drop(owner.account.uid);
    await(stayer, 2);
    stayer.socket.send(event("broadcast", R"("alone")"));
    await(stayer, 3);

    EXPECT_THAT(stayer.packets,
                ElementsAre(event("leave", std::to_string(leaver.account.uid)),
                            event("leave", std::to_string(owner.account.uid)), event("broadcast", R"("alone")")));
    EXPECT_TRUE(leaver.packets.empty());
    EXPECT_THROW(reserve(leaver), server::Refusal) << "a room without its host is not offered";

    // Ending the server must close the sockets that are still open.
    world.reset();
    EXPECT_TRUE(runUntil([&] { return stayer.closed; }));
}

TEST_F(CoopRelay, ANewSocketTakesItsPlayersSeatOverQuietly)
{
    Peer& owner = newPlayer();
    const std::string room = host(owner);
    Peer& stale = newGuest();
    Peer& fresh = connect(stale.account);
    // No new booking is needed, because the seat belongs to the player and not to the socket.
    EXPECT_EQ(join(fresh, room), ok);
    // The old socket's close must not be announced as a leave, as the player is still in the room.
    stale.socket.close();

    fresh.socket.send(event("broadcast", R"("still here")"));
    await(owner, 1);
    EXPECT_THAT(owner.packets, ElementsAre(event("broadcast", R"("still here")")));
}

TEST_F(CoopRelay, TheClientSendsAHeartbeatAheadOfTheServersInterval)
{
    const auto account = controls.createAccount();
    logIn(account);
    // A full socket.io client, since a bare `Peer` sends no heartbeats of its own.
    const RecordingClient game("https://" + settings.socketHost + "/mf?id=" + std::to_string(account.uid));
    ASSERT_TRUE(runUntil([&] { return game.client->isConnected(); }));
    const std::size_t sent = WebSocket::newestTraffic().sent;

    // Time is moved by hand. Nothing goes out up to second 22 and one packet does at second 23,
    // two seconds before the 25 that the handshake announces.
    eng::Timer::advanceAll(22);
    EXPECT_EQ(WebSocket::newestTraffic().sent, sent);
    eng::Timer::advanceAll(1);
    EXPECT_TRUE(runUntil([&] { return controls.relay().traffic(account.uid).received == sent + 1; }));
}

TEST_F(CoopRelay, ALobbyNeedsACoopStageAndARoomType)
{
    const int uid = controls.createAccount().uid;
    // The first two pairs have an unsuitable stage, the last two a good stage with a type just
    // outside 1 and 2.
    for (const auto& [stage, type] : {std::pair("999100", "1"), {"424242", "1"}, {"1100", "0"}, {"1100", "3"}})
        EXPECT_THROW(controls.call(uid, Method::Post, "multiplayer/lobby", {{"stage_id", stage}, {"game_type", type}}),
                     server::Refusal);
}

TEST_F(CoopRelay, TheGameHostsARoomAndItsTrafficCanBeCountedAndHeld)
{
    const auto account = controls.createAccount();
    logIn(account);
    dataManager().syncMaster([](auto status) { ASSERT_TRUE(status.ok()); }, {});
    settle();
    dataManager().getUserMaster([](auto status) { ASSERT_TRUE(status.ok()); }, {});
    RoomData room;
    LobbyManager::getInstance()->postLobby(kCoopStage, RoomType::Private, [&](auto answer) { room = answer.value; });
    settle();
    ASSERT_EQ(room.hostUid, account.uid);
    EXPECT_EQ(room.userUnits.at(0).userUnitId, account.squadIds[0]);
    EXPECT_EQ(room.backupUserUnits.at(0).userUnitId, account.squadIds[1]);
    EXPECT_EQ(room.userUnits[0].owner.name, "Tester");

    // Another player's unit must survive the update, while the player's own outdated units, both
    // set to 998, are replaced by those of the current squad. The result therefore equals `room`
    // again.
    room.userUnits.push_back({.userUnitId = 999, .uid = account.uid + 1, .owner = {}});
    RoomData outdated = room;
    outdated.userUnits[0].userUnitId = outdated.backupUserUnits[0].userUnitId = 998;
    EXPECT_EQ(LobbyManager::getInstance()->updateSelectedSquad(outdated), room);

    RecordingObserver observer;
    ASSERT_TRUE(runUntil([] { return SocketManager::getInstance()->getIsConnected(); }));
    server::Relay& relay = controls.relay();
    // True when nothing is in flight: the server has received all that the client sent, and the
    // client has received and handed on all that the server released. Comparing with `released`
    // leaves out packets that are held on purpose.
    const auto isQuiet = [&] {
        const auto far = relay.traffic(account.uid);
        const auto near = WebSocket::newestTraffic();
        return near.sent == far.received && near.received == far.released && near.undelivered == 0;
    };

    // The limit counts from the start of the connection, so one more than is queued now lets
    // through the join reply and holds the broadcast behind it.
    relay.limitDelivery(account.uid, relay.traffic(account.uid).queued + 1);
    SocketManager::getInstance()->sendJoin(room.roomId);
    SocketManager::getInstance()->sendMessage(bulkyMessage());
    ASSERT_TRUE(runUntil(isQuiet));
    ASSERT_EQ(observer.messages.size(), 1u);
    EXPECT_EQ(observer.latest<JoinedMessage>()->joinStatus, "ok");

    // Without a limit the held broadcast is released and reaches its own sender.
    relay.limitDelivery(account.uid, std::nullopt);
    ASSERT_TRUE(runUntil(isQuiet));
    ASSERT_TRUE(observer.latest<SyncRoomMessage>());
    EXPECT_TRUE(observer.latest<SyncRoomMessage>()->room == bulkyMessage()->room);
}

} // namespace
