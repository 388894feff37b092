#pragma once

#include "net/socket/SocketIO.h"

#include <memory>

/// Knows the address of the co-op endpoint.
class SocketIOClient {
public:
    /// Connects to the live or the staging co-op server as the player `uid`.
    static std::shared_ptr<networkex::SIOClient> create(networkex::SocketIO::SIODelegate& delegate, int uid);
};
