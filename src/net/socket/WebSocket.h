#pragma once

#include "engine/core/Timer.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace networkex {

class WsThreadHelper;

/// A websocket client as the main thread sees it. The network work runs on a thread of its own (WsThreadHelper); the
/// delegate hears of it at most once a frame.
class WebSocket {
public:
    enum class State { Connecting = 0, Open = 1, Closing = 2, Closed = 3 };
    enum class ErrorCode { ConnectionFailure = 1 };

    struct Data {
        std::string bytes;
        bool isBinary = false;
    };

    /// Any of these may destroy the websocket.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onOpen(WebSocket* ws) = 0;
        virtual void onMessage(WebSocket* ws, const Data& data) = 0;
        virtual void onClose(WebSocket* ws) = 0;
        /// A close always follows.
        virtual void onError(WebSocket* ws, ErrorCode error) = 0;
    };

    /// Counts of messages since a websocket was made. Compared with the server's, they tell a test whether anything is
    /// still on its way. While it connects, a websocket counts as a busy worker instead.
    struct Traffic {
        bool open = false;
        /// Accepted by `send`.
        std::size_t sent = 0;
        /// Arrived, though perhaps still waiting for their frame.
        std::size_t received = 0;
        /// Messages and other news that the delegate has yet to hear.
        std::size_t undelivered = 0;
    };

    /// Of the newest websocket of the process; all zero when that is gone.
    static Traffic newestTraffic();

    WebSocket() = default;
    ~WebSocket();

    /// Starts connecting to a "ws://" or "wss://" address.
    bool init(Delegate& delegate, const std::string& url, const std::vector<std::string>& protocols = {});
    /// Dropped unless the websocket is open.
    void send(const std::string& text);
    /// Writes what is queued, waiting at most a second, then closes and tells the delegate at once.
    void close();
    State getReadyState() const;

private:
    void update();

    Delegate* delegate_ = nullptr;
    std::shared_ptr<WsThreadHelper> helper_;
    eng::Timer delivery_;
};

} // namespace networkex
