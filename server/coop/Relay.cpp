/*
 * Carries the co-op rooms' messages over socket.io. A logged-in player first makes a handshake and
 * gets a session id that works once; the websocket request then redeems it, and `upgrade` keeps
 * its thread until the socket ends. Packets reach `onPacket`, which handles joining, leaving and
 * broadcasting. One mutex guards the unused ids, the list of players and the room each is in. The
 * list holds bare pointers to Players on the stacks of their `upgrade` calls, so each call must
 * take its own out before it returns.
 */
#include "server/coop/Relay.h"

#include "server/coop/RelaySocket.h"
#include "server/coop/Rooms.h"
#include "server/core/Json.h"
#include "server/core/Params.h"
#include "server/core/Refusal.h"
#include "server/core/Secrets.h"

#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/NetException.h>

#include <utility>

using Poco::Net::HTTPResponse;
using Poco::Net::HTTPServerRequest;
using Poco::Net::HTTPServerResponse;

namespace server {
namespace {

constexpr std::string_view kWebSocketPath = "websocket/";
constexpr std::string_view kTestRoom = "main";
constexpr std::size_t kSidLength = 24;
constexpr int kHeartbeatSeconds = 25;

const std::string kConnected = "1::";
const std::string kConnectEndpoint = "1::/mf";
const std::string kDisconnect = "0::";
const std::string kDisconnectEndpoint = "0::/mf";
const std::string kEvent = "5::/mf:";

const std::string kJoin = "multiplayer:join";
const std::string kLeave = "multiplayer:leave";
const std::string kBroadcast = "multiplayer:broadcast";

std::string eventPacket(const std::string& name, Json args)
{
    return kEvent + Json::object({{"name", name}, {"args", std::move(args)}}).dump();
}

/// Null for any other packet.
Json eventOf(std::string_view packet)
{
    try {
        return packet.starts_with(kEvent) ? Json::parse(packet.substr(kEvent.size())) : Json();
    } catch (const Json::ParseError&) {
        // Broken JSON counts as no event, so it does not throw out of onPacket.
        return {};
    }
}

/// The "id" of a handshake's query; 0 when it has none.
int claimedUid(std::string_view query)
{
    try {
        return Params::decode(query).integer("id");
    } catch (const Refusal&) {
        // Matches no one, since `serve` accepts only a session uid other than 0.
        return 0;
    }
}

void answer(HTTPServerResponse& response, HTTPResponse::HTTPStatus status, const std::string& text)
{
    response.setStatusAndReason(status);
    response.setContentType("text/plain");
    response.sendBuffer(text.data(), text.size());
}

} // namespace

// One open websocket rather than one person: a player who reconnects can have two until the old
// one ends. The Relay's mutex guards `roomId`.
struct Relay::Player {
    Player(int playerUid, const Poco::Net::WebSocket& webSocket) : uid(playerUid), socket(webSocket) {}

    const int uid;
    /// Empty outside a room.
    std::string roomId;
    RelaySocket socket;
};

Relay::Relay(Rooms& rooms, bool debug) : rooms_(rooms), debug_(debug) {}

void Relay::serve(HTTPServerRequest& request, HTTPServerResponse& response, int sessionUid)
{
    // The URI must start with the prefix, as substr throws on a shorter one. "/socket.io/1/?id=7"
    // leaves an empty path and the query "id=7"; "/socket.io/1/websocket/abc" leaves the path
    // "websocket/abc" and no query.
    const std::string target = request.getURI().substr(kPathPrefix.size());
    const std::size_t mark = target.find('?');
    const std::string path = target.substr(0, mark);
    const std::string query = mark == std::string::npos ? "" : target.substr(mark + 1);

    // The id that the client claims must be that of its session cookie.
    if (path.empty() && sessionUid != 0 && claimedUid(query) == sessionUid)
        return handshake(response, sessionUid);
    // Here the session id alone tells who is calling. It is used up even when the upgrade then
    // fails, so the client needs a new handshake to try again.
    if (const int uid = path.starts_with(kWebSocketPath) ? redeem(path.substr(kWebSocketPath.size())) : 0)
        return upgrade(request, response, uid);
    answer(response, HTTPResponse::HTTP_FORBIDDEN, "handshake unauthorized");
}

void Relay::handshake(HTTPServerResponse& response, int uid)
{
    const std::string sid = randomCode(kSidLength);
    {
        const std::lock_guard lock(mutex_);
        // Replaces an id that the player has not used yet, so at most one per player is waiting.
        unusedSids_[uid] = sid;
    }
    // For the id "abc" this sends "abc:25:60:websocket".
    answer(response, HTTPResponse::HTTP_OK,
           sid + ":" + std::to_string(kHeartbeatSeconds) + ":" + std::to_string(kSilenceLimit.count()) + ":websocket");
}

int Relay::redeem(const std::string& sid)
{
    const std::lock_guard lock(mutex_);
    for (const auto& [uid, unused] : unusedSids_)
        if (sameSecret(unused, sid))
            return unusedSids_.extract(uid).key();
    return 0;
}

void Relay::upgrade(HTTPServerRequest& request, HTTPServerResponse& response, int uid)
{
    // Has to be set before the WebSocket is made, because its constructor sends the response. A
    // client that offered no protocol must not be given one.
    if (request.has("Sec-WebSocket-Protocol"))
        response.set("Sec-WebSocket-Protocol", "default-protocol");
    // Optional, because making the socket can throw while the player has to outlive the try block.
    std::optional<Player> player;
    try {
        player.emplace(uid, Poco::Net::WebSocket(request, response));
    } catch (const Poco::Net::WebSocketException&) {
        return answer(response, HTTPResponse::HTTP_BAD_REQUEST, "not a websocket");
    }

    // Goes out before the player is listed, so neither a room's packet nor a test's limit can come
    // before it.
    player->socket.send(kConnected);
    std::unique_lock lock(mutex_);
    players_.push_front(&*player);
    lock.unlock();

    // Blocks until the socket ends. The lock must be free by now, since onPacket takes it.
    player->socket.run([&](const std::string& packet) { onPacket(*player, packet); }, silenceLimit_);

    lock.lock();
    // Covers a connection that ended without a leave packet. After a proper leave the room is
    // already empty and this does nothing.
    leave(*player);
    players_.remove(&*player);
}

void Relay::onPacket(Player& player, const std::string& packet)
{
    if (packet == kConnectEndpoint)
        return player.socket.send(kConnectEndpoint);
    if (packet == kDisconnect)
        return player.socket.hangUp();

    const Json event = eventOf(packet);
    const std::string& name = event["name"].asString();
    const Json& args = event["args"];
    // Parsing is done before the lock is taken, so a long packet does not hold up the others.
    // Sending happens under it, which gives all members of a room the same order.
    const std::lock_guard lock(mutex_);
    if (name == kJoin)
        player.socket.send(eventPacket(kJoin, Json::array({join(player, args.at(0).asString())})));
    else if (name == kLeave || packet == kDisconnectEndpoint)
        leave(player);
    else if (name == kBroadcast && args.isArray() && !player.roomId.empty())
        sendToRoom(player.roomId, eventPacket(kBroadcast, args));
}

std::string_view Relay::join(Player& player, const std::string& roomId)
{
    // Changing rooms gives up the old one first, even if the new one then turns the player away.
    // Joining the same room again skips this, so the others hear of no leaving.
    if (player.roomId != roomId)
        leave(player);

    // The test room bypasses Rooms, so its players need no reservation.
    const auto admission =
        debug_ && roomId == kTestRoom ? Rooms::Admission::Admitted : rooms_.admit(player.uid, roomId);
    if (admission != Rooms::Admission::Admitted)
        return admission == Rooms::Admission::Closed ? "close" : "fail";

    // The seat passes to this socket, or the end of a dead one would be announced as the player's leaving.
    for (Player* other : players_)
        if (other->uid == player.uid && other->roomId == roomId)
            other->roomId.clear();
    player.roomId = roomId;
    return "ok";
}

void Relay::leave(Player& player)
{
    // Emptied first, so the leaver does not get its own notice and a second call finds nothing to
    // do.
    const std::string roomId = std::exchange(player.roomId, {});
    if (roomId.empty())
        return;
    rooms_.leave(player.uid, roomId);
    sendToRoom(roomId, eventPacket(kLeave, Json::array({player.uid})));
}

void Relay::sendToRoom(const std::string& roomId, const std::string& packet)
{
    // Does not skip the sender, who gets its own broadcasts back.
    for (Player* member : players_)
        if (member->roomId == roomId)
            member->socket.send(packet);
}

Relay::Player* Relay::newestOf(int uid)
{
    // New sockets are put at the front, so the first match is the newest.
    for (Player* player : players_)
        if (player->uid == uid)
            return player;
    return nullptr;
}

RelayTraffic Relay::traffic(int uid)
{
    const std::lock_guard lock(mutex_);
    const Player* player = newestOf(uid);
    return player ? player->socket.traffic() : RelayTraffic{};
}

void Relay::limitDelivery(int uid, std::optional<std::size_t> packets)
{
    const std::lock_guard lock(mutex_);
    // Without an open socket the limit is dropped, not kept for the next one.
    if (Player* player = newestOf(uid))
        player->socket.limitDelivery(packets);
}

void Relay::drop(int uid)
{
    const std::lock_guard lock(mutex_);
    // Only hangs up. Leaving the room and the list is up to `upgrade`, once `run` returns.
    if (Player* player = newestOf(uid))
        player->socket.hangUp();
}

} // namespace server
