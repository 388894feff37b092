#pragma once

#include "server/coop/RelayTraffic.h"

#include <atomic>
#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace Poco::Net {
class HTTPServerRequest;
class HTTPServerResponse;
} // namespace Poco::Net

namespace server {

class Rooms;

/// The socket.io 0.9 server of the co-op rooms. It passes each broadcast, unread, to everyone in the sender's room,
/// in one order for all. Any thread may call.
class Relay {
public:
    /// The requests for `serve` are those whose path starts with this.
    static constexpr std::string_view kPathPrefix = "/socket.io/1/";
    /// A client that says nothing for this long is dropped.
    static constexpr std::chrono::seconds kSilenceLimit{60};

    /// With `debug`, anyone may join the socket test's room.
    Relay(Rooms& rooms, bool debug);

    /// Answers a handshake, or serves a websocket on the calling thread for as long as it lasts. `sessionUid` is the
    /// player behind the request's session cookie, 0 for none.
    void serve(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response, int sessionUid);

    /// For tests whose clients beat their hearts in virtual time. It holds for the sockets opened from now on.
    void setSilenceLimit(std::chrono::seconds limit) { silenceLimit_ = limit; }

    // For tests. They act on the player's newest socket.

    RelayTraffic traffic(int uid);
    /// Holds back all but the first `packets` ever queued for the socket. An empty limit lets all through.
    void limitDelivery(int uid, std::optional<std::size_t> packets);
    /// Cuts the connection, as a failing network would.
    void drop(int uid);

private:
    struct Player;

    void handshake(Poco::Net::HTTPServerResponse& response, int uid);
    int redeem(const std::string& sid);
    void upgrade(Poco::Net::HTTPServerRequest& request, Poco::Net::HTTPServerResponse& response, int uid);
    void onPacket(Player& player, const std::string& packet);

    // These need the lock.
    std::string_view join(Player& player, const std::string& roomId);
    void leave(Player& player);
    void sendToRoom(const std::string& roomId, const std::string& packet);
    Player* newestOf(int uid);

    Rooms& rooms_;
    const bool debug_;
    std::atomic<std::chrono::seconds> silenceLimit_ = kSilenceLimit;

    std::mutex mutex_;
    /// By uid: the session id of the latest handshake, until a websocket uses it.
    std::map<int, std::string> unusedSids_;
    /// Newest first.
    std::list<Player*> players_;
};

} // namespace server
