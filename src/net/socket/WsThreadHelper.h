#pragma once

#include "engine/core/Workers.h"
#include "net/socket/SocketUrl.h"
#include "net/socket/WebSocket.h"
#include "net/socket/WsMessage.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lws;
struct lws_context;

namespace networkex {

/// The thread behind a WebSocket, which alone drives libwebsockets, and a queue in each direction.
class WsThreadHelper {
public:
    static std::shared_ptr<WsThreadHelper> start(SocketUrl url, std::vector<std::string> protocols);

    WsThreadHelper(SocketUrl url, std::vector<std::string> protocols);

    // For the main thread.
    WebSocket::State state() const { return state_; }
    void sendToSocket(WsMessage message);
    std::optional<WsMessage> takeNews();
    /// Gives the queued messages that long to go out, and returns when the thread has ended.
    void finish(std::chrono::milliseconds flushLimit);
    WebSocket::Traffic traffic() const;

private:
    void wake();

    // For the websocket's thread.
    void run();
    bool mustStop() const { return quit_ || eng::Workers::stopping(); }
    void serve();
    bool connect(lws_context* context);
    bool onEvent(lws* connection, int reason, std::string_view bytes);
    void onEstablished(lws* connection);
    void onData(lws* connection, std::string_view bytes);
    bool onWritable(lws* connection);
    void tellMainThread(WsMessage news);

    const SocketUrl url_;
    const std::vector<std::string> protocols_;
    std::atomic<WebSocket::State> state_ = WebSocket::State::Connecting;
    std::atomic<bool> quit_ = false;

    /// Guards the members of this group.
    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::deque<WsMessage> toMainThread_;
    std::deque<WsMessage> toSocket_;
    lws_context* context_ = nullptr;
    std::size_t sentCount_ = 0;
    std::size_t receivedCount_ = 0;

    // These belong to the websocket's thread.
    std::optional<eng::Workers::Busy> connecting_{std::in_place};
    std::unique_lock<std::mutex> turn_;
    lws* connection_ = nullptr;
    std::string incoming_;
    /// Of the first message in `toSocket_`.
    std::size_t bytesWritten_ = 0;
};

} // namespace networkex
