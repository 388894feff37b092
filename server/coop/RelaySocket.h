#pragma once

#include "server/coop/RelayTraffic.h"

#include <Poco/Net/WebSocket.h>

#include <chrono>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string>

namespace server {

/// One player's websocket. A single thread reads and writes it, since a TLS stream can't be shared between two.
class RelaySocket {
public:
    using PacketHandler = std::function<void(const std::string& packet)>;

    explicit RelaySocket(const Poco::Net::WebSocket& socket);
    ~RelaySocket();
    RelaySocket(const RelaySocket&) = delete;
    RelaySocket& operator=(const RelaySocket&) = delete;

    /// Reads and writes on the calling thread until the connection ends, or the client has been silent too long.
    void run(const PacketHandler& onPacket, std::chrono::seconds silenceLimit);

    // Any thread may call these; none waits for the network.
    void send(std::string packet);
    void hangUp();
    void limitDelivery(std::optional<std::size_t> packets);
    RelayTraffic traffic() const;

private:
    void pump(const PacketHandler& onPacket, std::chrono::seconds silenceLimit);
    void writeReleased();
    bool waitForInput(int milliseconds);
    bool readFrame(const PacketHandler& onPacket);
    void release();

    Poco::Net::WebSocket socket_;
    const int descriptor_;
    const int wakeUp_;
    /// The fragments so far of the packet being read.
    std::string partial_;

    mutable std::mutex mutex_;
    std::deque<std::string> held_;
    std::deque<std::string> outbox_;
    std::size_t limit_ = std::numeric_limits<std::size_t>::max();
    RelayTraffic traffic_{.connected = true};
};

} // namespace server
