#pragma once

#include "server/coop/RelayTraffic.h"

#include <Poco/Net/WebSocket.h>

#include <atomic>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace server {

/// One player's websocket and the thread that reads and writes it: a TLS stream can't be shared between two.
class RelaySocket {
public:
    /// A client that says nothing for this long is dropped.
    static constexpr int kSilenceLimitSeconds = 60;

    using PacketHandler = std::function<void(const std::string& packet)>;

    explicit RelaySocket(const Poco::Net::WebSocket& socket);
    /// Ends the connection and waits for the thread.
    ~RelaySocket();

    /// Both handlers run on the socket's thread; `onEnd` runs once, last.
    void start(PacketHandler onPacket, std::function<void()> onEnd);

    // Any thread may call these; none waits for the network.
    void send(std::string packet);
    void hangUp();
    void limitDelivery(std::optional<std::size_t> packets);
    RelayTraffic traffic() const;
    bool hasEnded() const { return ended_; }

private:
    void pump(const PacketHandler& onPacket);
    void writeReleased();
    bool waitForInput(int milliseconds);
    bool readFrame(const PacketHandler& onPacket);
    void release();

    Poco::Net::WebSocket socket_;
    const int descriptor_;
    const int wakeUp_;
    /// The fragments so far of the packet being read.
    std::string partial_;
    std::atomic<bool> ended_ = false;

    mutable std::mutex mutex_;
    std::deque<std::string> held_;
    std::deque<std::string> outbox_;
    std::size_t limit_ = std::numeric_limits<std::size_t>::max();
    RelayTraffic traffic_;

    std::thread thread_;
};

} // namespace server
