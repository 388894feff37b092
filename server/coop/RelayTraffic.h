#pragma once

#include <cstddef>

namespace server {

/// The packets of one player's socket, counted from its opening. Compared with the client's own counts, they tell a
/// test whether anything is still on its way.
struct RelayTraffic {
    bool connected = false;
    /// Taken from the client and fully acted on: whatever they caused is already in somebody's `queued`.
    std::size_t received = 0;
    /// Meant for the client.
    std::size_t queued = 0;
    /// Of the queued, those that the delivery limit has let through. They reach the client without further help.
    std::size_t released = 0;
};

} // namespace server
