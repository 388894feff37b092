#pragma once

#include <memory>

struct NetworkMessage;

/// A listener of the co-op connection. It is called on the main thread, and may remove itself while it is.
class SocketObserver {
public:
    virtual ~SocketObserver() = default;

    /// Every observer hears every message, the player's own broadcasts included.
    virtual void onNotify(std::shared_ptr<NetworkMessage> message) = 0;
    /// The connection was lost.
    virtual void onClose() = 0;
    virtual void onConnect() = 0;
    /// The connection could not be made, or something was sent without one.
    virtual void onError() = 0;
};
