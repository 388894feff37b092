/*
 * Moves whole packets over one websocket, with all framing done by the thread inside run().
 * Senders only append to held_ under the mutex; release() passes packets to outbox_ as far as the
 * delivery limit allows and signals an eventfd. The pump wakes from poll, sends the outbox outside
 * the lock, and reads at most one frame per round.
 */
#include "server/coop/RelaySocket.h"

#include <Poco/Buffer.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

using Poco::Net::WebSocket;

namespace server {
namespace {

constexpr int kMaxPacketBytes = 8 << 20;
/// How long a peer may stall in the middle of a frame, in either direction.
constexpr int kStallLimitSeconds = 20;

} // namespace

RelaySocket::RelaySocket(const WebSocket& socket)
    : socket_(socket), descriptor_(socket.impl()->sockfd()), wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    socket_.setMaxPayloadSize(kMaxPacketBytes);
    socket_.setNoDelay(true);
    socket_.setReceiveTimeout({kStallLimitSeconds, 0});
    socket_.setSendTimeout({kStallLimitSeconds, 0});
}

RelaySocket::~RelaySocket()
{
    ::close(wakeUp_);
}

// A std::exception from onPacket ends the run too, and that packet is not counted as received.
void RelaySocket::run(const PacketHandler& onPacket, std::chrono::seconds silenceLimit)
{
    try {
        pump(onPacket, silenceLimit);
    } catch (const std::exception&) {
        // A broken connection ends like a closed one.
    }
}

void RelaySocket::send(std::string packet)
{
    const std::lock_guard lock(mutex_);
    held_.push_back(std::move(packet));
    ++traffic_.queued;
    release();
}

void RelaySocket::hangUp()
{
    ::shutdown(descriptor_, SHUT_RDWR);
}

void RelaySocket::limitDelivery(std::optional<std::size_t> packets)
{
    const std::lock_guard lock(mutex_);
    limit_ = packets.value_or(std::numeric_limits<std::size_t>::max());
    release();
}

RelayTraffic RelaySocket::traffic() const
{
    const std::lock_guard lock(mutex_);
    return traffic_;
}

// The caller must hold mutex_.
void RelaySocket::release()
{
    // The limit is a total since the opening: with 3 released, a limit of 5 lets 2 more through,
    // and a limit of 2 recalls nothing.
    for (; !held_.empty() && traffic_.released < limit_; ++traffic_.released) {
        outbox_.push_back(std::move(held_.front()));
        held_.pop_front();
    }
    // The counter stays set until it is read, so a signal given before poll starts is not lost.
    eventfd_write(wakeUp_, 1);
}

void RelaySocket::pump(const PacketHandler& onPacket, std::chrono::seconds silenceLimit)
{
    using namespace std::chrono;
    auto lastHeard = steady_clock::now();
    while (true) {
        writeReleased();
        // Rounded up, so a remaining 0.4 ms waits 1 ms instead of counting as elapsed.
        const auto left = ceil<milliseconds>(lastHeard + silenceLimit - steady_clock::now());
        if (left.count() <= 0)
            return;
        if (!waitForInput(static_cast<int>(left.count())))
            continue;
        if (!readFrame(onPacket))
            return;
        // Pings, pongs and fragments count as a sign of life too; wake-ups for sending do not.
        lastHeard = steady_clock::now();
    }
}

void RelaySocket::writeReleased()
{
    // Swapping the queue out keeps senders from waiting while the network is slow.
    std::unique_lock lock(mutex_);
    const auto packets = std::exchange(outbox_, {});
    lock.unlock();
    for (const std::string& packet : packets)
        socket_.sendFrame(packet.data(), static_cast<int>(packet.size()));
}

bool RelaySocket::waitForInput(int milliseconds)
{
    // Bytes that TLS has already decrypted don't show on the descriptor.
    if (socket_.available() > 0)
        return true;
    pollfd sources[] = {{descriptor_, POLLIN, 0}, {wakeUp_, POLLIN, 0}};
    ::poll(sources, std::size(sources), milliseconds);
    eventfd_t wakeUps = 0;
    eventfd_read(wakeUp_, &wakeUps);
    // Errors and hang-ups count as input, so that the following read meets them.
    return sources[0].revents != 0;
}

bool RelaySocket::readFrame(const PacketHandler& onPacket)
{
    Poco::Buffer<char> payload(0);
    int flags = 0;
    const int length = socket_.receiveFrame(payload, flags);
    const int operation = flags & WebSocket::FRAME_OP_BITMASK;
    // An empty frame also has length 0, but its flags are set, so it doesn't end the connection.
    if ((length <= 0 && flags == 0) || operation == WebSocket::FRAME_OP_CLOSE)
        return false;
    if (operation == WebSocket::FRAME_OP_PING)
        socket_.sendFrame(payload.begin(), length, int{WebSocket::FRAME_FLAG_FIN} | WebSocket::FRAME_OP_PONG);
    if (operation == WebSocket::FRAME_OP_PING || operation == WebSocket::FRAME_OP_PONG)
        return true;

    partial_.append(payload.begin(), payload.end());
    // The socket's payload limit covers one frame; this covers the sum of a packet's fragments.
    if (partial_.size() > kMaxPacketBytes)
        return false;
    if (flags & WebSocket::FRAME_FLAG_FIN) {
        // Called without the lock, so the handler may call send() on this same socket.
        onPacket(std::exchange(partial_, {}));
        const std::lock_guard lock(mutex_);
        ++traffic_.received;
    }
    return true;
}

} // namespace server
