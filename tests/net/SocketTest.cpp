// The socket.io client and the co-op connection, against the reference server.

#include "data/coop/RoomMessages.h"
#include "engine/scene/Director.h"
#include "net/coop/MessageFraming.h"
#include "net/socket/SIOPacket.h"
#include "net/socket/WebSocket.h"
#include "tests/net/NetTest.h"
#include "tests/net/SocketPeers.h"
#include "tests/support/relay/ReferenceRelay.h"

using namespace networkex;
using testing::ElementsAre;

namespace {

SocketManager& sockets()
{
    return *SocketManager::getInstance();
}

// Gives the game's own co-op connection a reference relay to talk to. The relay is a member, so it
// is listening before the constructor's body puts its address into the settings.
class CoopSocket : public NetTest {
protected:
    CoopSocket()
    {
        settings.socketHost = relay.host();
        applySettings();
        // The wait before a reconnect ends with its scene, so each test starts with a scene of its
        // own.
        eng::director().replaceScene(eng::Scene::create());
    }

    // Waits for the connection first, because sending too early is reported as an error.
    // Afterwards the join reply is the observer's latest message, so tests that count messages
    // clear the list.
    void join(RecordingObserver& observer)
    {
        ASSERT_TRUE(runUntil([] { return sockets().getIsConnected(); }));
        sockets().sendJoin("room");
        ASSERT_TRUE(runUntil([&] { return observer.latest<JoinedMessage>() != nullptr; }));
    }

    ReferenceRelay relay{authority.contextFor("127.0.0.1"), folder.path() + "relay.pem"};
};

TEST_F(CoopSocket, JoinsExchangesALargeMessageAndSeesTheDisconnect)
{
    RecordingObserver observer;
    join(observer);
    EXPECT_EQ(observer.latest<JoinedMessage>()->joinStatus, "ok");
    EXPECT_EQ(observer.latest<JoinedMessage>()->senderID, kUid);

    const auto sent = bulkyMessage();
    // Makes sure that the message is still large in the form in which it is sent.
    ASSERT_GT(frameMessage(sent).size(), 200'000u);
    sockets().sendMessage(sent);
    // The relay returns a broadcast to its sender, so one connection is enough for the round trip.
    ASSERT_TRUE(runUntil([&] { return observer.latest<SyncRoomMessage>() != nullptr; }));
    EXPECT_TRUE(observer.latest<SyncRoomMessage>()->room == sent->room);

    // Asks the relay to end the connection from its side.
    sockets().emit("test:kick", "[]");
    ASSERT_TRUE(runUntil([] { return !sockets().getIsConnected(); }));
    EXPECT_THAT(observer.news, ElementsAre("connect", "close"));
}

TEST_F(CoopSocket, TurnsEventsIntoMessagesOneAFrame)
{
    RecordingObserver observer;
    join(observer);
    observer.messages.clear();
    // Taken before anything is sent, so that exactly the replies to the lines below are counted.
    const std::size_t before = WebSocket::newestTraffic().received;
    // The first three must yield no message: a text that does not decode, an argument that is no
    // string, and an unknown event. Only the leave does.
    for (const char* args : {R"(["multiplayer:broadcast","junk"])", R"(["multiplayer:broadcast",5])", R"(["other",1])",
                             R"(["multiplayer:leave",42])"})
        sockets().emit("test:emit", args);
    sockets().sendCheckRoom("room");
    sockets().emit("test:query", "[]");
    // Waits without turning frames, so that all six replies, four events, the room check and the
    // query, are waiting before the first is handed out.
    while (WebSocket::newestTraffic().received < before + 6)
        std::this_thread::yield();

    // Four frames use up the three useless events and the leave. That leaves one message now and
    // one more for each further frame.
    for (int frame = 0; frame < 4; ++frame)
        eng::director().step(0);
    ASSERT_EQ(observer.messages.size(), 1u);
    EXPECT_EQ(observer.latest<LeaveMessage>()->senderID, 42);
    eng::director().step(0);
    ASSERT_TRUE(observer.latest<CheckRoomMessage>());
    // The query's reply reaches the observer as a join status. It repeats what the client passed
    // when connecting, where id 7 is `kUid`.
    eng::director().step(0);
    EXPECT_THAT(observer.latest<JoinedMessage>()->joinStatus,
                testing::HasSubstr(R"("test_app":"demo","test_branch":"master","id":"7")"));
}

TEST_F(CoopSocket, WhatWasSentBeforeADisconnectStillGoesOut)
{
    // Both connect before either is open, so each has a connection of its own.
    RecordingClient other("https://" + relay.host() + "/mf?id=8");
    RecordingObserver observer;
    join(observer);
    ASSERT_TRUE(runUntil([&] { return other.client->isConnected(); }));
    other.client->emit("multiplayer:join", R"(["room"])");
    // Two entries so far: the connect and the reply to the join.
    ASSERT_TRUE(runUntil([&] { return other.news.size() == 2; }));

    // No frame is turned between these calls, so the disconnect follows while the large message
    // may still be on its way out. The other client must receive both the message and the leave.
    sockets().sendMessage(bulkyMessage());
    sockets().sendLeave();
    sockets().disconnect();
    ASSERT_TRUE(runUntil([&] { return other.news.size() == 4; }));
    EXPECT_GT(other.news[2].size(), 200'000u);
    EXPECT_EQ(other.news[3], R"({"name":"multiplayer:leave","args":[7]})");

    // Longer than the 20 seconds after which a lost connection is opened again.
    eng::director().step(30);
    settle();
    EXPECT_THAT(observer.news, ElementsAre("connect")) << "a wanted close is neither reported nor undone";
}

TEST_F(CoopSocket, ALostConnectionLeavesTheWayOpenForTheNextRoom)
{
    RecordingObserver observer;
    join(observer);
    // Started while the first relay is still running, so it has an address of its own.
    ReferenceRelay restarted(authority.contextFor("127.0.0.1"), folder.path() + "relay.pem");
    relay.stop();
    ASSERT_TRUE(runUntil([&] { return observer.news.back() == "close"; }));
    EXPECT_FALSE(sockets().getIsConnected());

    settings.socketHost = restarted.host();
    applySettings();
    sockets().connect();
    ASSERT_TRUE(runUntil([] { return sockets().getIsConnected(); }));
    sockets().disconnect();
    // A second disconnect has nothing to close and must report neither a close nor an error.
    sockets().disconnect();
    EXPECT_THAT(observer.news, ElementsAre("connect", "close", "connect"));
}

TEST_F(CoopSocket, ReconnectsAfter20SecondsUnlessTheSceneHasGone)
{
    RecordingObserver observer;
    const auto loseConnection = [&] {
        ASSERT_TRUE(runUntil([] { return sockets().getIsConnected(); }));
        sockets().emit("test:kick", "[]");
        ASSERT_TRUE(runUntil([] { return !sockets().getIsConnected(); }));
    };
    // Passes time in frames of one second, then lets a handshake that has begun finish.
    const auto wait = [](int seconds) {
        for (int second = 0; second < seconds; ++second)
            eng::director().step(1);
        settle();
    };

    loseConnection();
    // Still short of the 20 seconds; the two that follow bring the total to 21.
    wait(19);
    EXPECT_FALSE(WebSocket::newestTraffic().open);
    wait(2);
    ASSERT_TRUE(runUntil([] { return sockets().getIsConnected(); }));
    // Counted from the reopened connection, so that the one packet sent in the next 21 seconds
    // stands out.
    const std::size_t sent = WebSocket::newestTraffic().sent;
    wait(21);
    EXPECT_EQ(WebSocket::newestTraffic().sent, sent + 1) << "the reconnect event";

    loseConnection();
    // Replaced after the loss, while the reconnect is pending. The wait goes with the old scene,
    // and even 30 seconds open nothing.
    eng::director().replaceScene(eng::Scene::create());
    wait(30);
    EXPECT_FALSE(WebSocket::newestTraffic().open);
}

TEST_F(CoopSocket, ObserversMayComeGoAndDisconnectWhileBeingNotified)
{
    RecordingObserver first;
    join(first);
    auto second = std::make_unique<RecordingObserver>();
    RecordingObserver third;
    std::unique_ptr<RecordingObserver> late;
    // Runs in the middle of a notification: the first observer removes itself, destroys the
    // second, adds a new one and disconnects. The third must still get the message, and the new
    // one must not. The first one's destructor later removes it once more, which has to do no
    // harm.
    first.onMessage = [&] {
        sockets().removeObserver(&first);
        second.reset();
        late = std::make_unique<RecordingObserver>();
        sockets().disconnect();
    };

    sockets().sendMessage(makeMessage<StartMessage>(kUid));
    ASSERT_TRUE(runUntil([&] { return late != nullptr; }));
    EXPECT_TRUE(third.latest<StartMessage>());
    EXPECT_TRUE(late->messages.empty());
}

TEST_F(CoopSocket, SendingTooEarlyOrWithoutAConnectionIsAnError)
{
    RecordingObserver observer;
    // Sent without waiting for the connection, and then once more. Each attempt reports its own
    // error.
    sockets().sendLeave();
    sockets().sendLeave();
    settle();
    EXPECT_THAT(observer.news, ElementsAre("error", "error"));
    EXPECT_FALSE(WebSocket::newestTraffic().open) << "the abandoned handshake opens nothing";
}

TEST_F(CoopSocket, AFailedHandshakeIsAnErrorAndAFailedWebsocketAClose)
{
    // Answers go out in the order of arrival: the first client's handshake is refused, the second
    // gets a session, and its websocket request then fails.
    web.script({{403}, {200, "sid:25:60:websocket"}, {404}});
    RecordingClient refused("https://" + web.host() + "/mf?id=1");
    RecordingClient cutOff("https://" + web.host() + "/mf?id=2");
    ASSERT_TRUE(runUntil([&] { return !cutOff.news.empty(); }));

    EXPECT_THAT(refused.news, ElementsAre("error"));
    EXPECT_THAT(cutOff.news, ElementsAre("close"));
    ASSERT_THAT(web.lines(),
                ElementsAre("GET /socket.io/1/?id=1", "GET /socket.io/1/?id=2", "GET /socket.io/1/websocket/sid?id=2"));
    EXPECT_EQ(web.requests()[2].headers["Sec-WebSocket-Protocol"], "default-protocol");
}

TEST_F(CoopSocket, TheWebsocketVerifiesItsServer)
{
    struct Listener : WebSocket::Delegate {
        void onOpen(WebSocket*) override { news += "open "; }
        void onMessage(WebSocket*, const WebSocket::Data&) override {}
        void onClose(WebSocket*) override { news += "close"; }
        void onError(WebSocket*, WebSocket::ErrorCode) override { news += "error "; }
        std::string news;
    };
    // One server has a certificate from an authority that the game does not trust, the other a
    // trusted one that names a different host. Each covers one half of the verification.
    const server::Authority stranger(folder.path() + "stranger.pem");
    ScriptedSite untrusted(stranger.contextFor("127.0.0.1"));
    ScriptedSite misnamed(authority.contextFor("elsewhere.example"));
    for (ScriptedSite* impostor : {&untrusted, &misnamed}) {
        Listener listener;
        WebSocket socket;
        socket.init(listener, "wss://" + impostor->host() + "/");
        ASSERT_TRUE(runUntil([&] { return listener.news.ends_with("close"); }));
        EXPECT_EQ(listener.news, "error close");
        // The connection ends during the TLS handshake, before a request is sent.
        EXPECT_TRUE(impostor->requests().empty());
    }
}

TEST(SocketIoPackets, AreSplitIntoTheirFields)
{
    // The message id `3+` is skipped, and the colons inside the data, in the event's name and in
    // "a:b", do not split the packet any further.
    const SIOPacket event = SIOPacket::parse(R"(5:3+:/mf:{"name":"multiplayer::reconnect","args":["a:b"]})");
    EXPECT_EQ(event.type, SIOPacket::Type::Event);
    EXPECT_EQ(event.endpoint, "/mf");
    EXPECT_EQ(event.eventName(), "multiplayer::reconnect");
    EXPECT_EQ(SIOPacket::parse("1::").endpoint, "/");
    for (const char* junk : {"", ":", "x::/mf"})
        EXPECT_EQ(SIOPacket::parse(junk).type, SIOPacket::Type::NoOperation) << "junk must not read as a disconnect";

    EXPECT_EQ(SIOSession::parse("abc:25:60:websocket").heartbeatSeconds, 25);
    // An empty field reads as 0 seconds.
    EXPECT_EQ(SIOSession::parse("abc::60:websocket").heartbeatSeconds, 0);
}

} // namespace
