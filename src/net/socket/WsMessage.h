#pragma once

#include <string>

namespace networkex {

/// One item on its way between the main thread and a websocket's thread.
struct WsMessage {
    enum class Kind { SendText = 0, SendBinary = 1, Opened = 2, Received = 3, Error = 4, Closed = 5 };

    Kind kind = Kind::SendText;
    std::string data{};
    /// Of a received message.
    bool isBinary = false;
};

} // namespace networkex
