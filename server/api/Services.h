#pragma once

#include "server/coop/Rooms.h"
#include "server/master/MasterData.h"

#include <atomic>
#include <string>

namespace server {

/// How a log-in judges the version of the client.
enum class ClientVersion { Current, TooOld, TooNew };

/// The server's state in memory, as far as handlers need it. They reach it one request at a time.
struct Services {
    /// Signs log-ins and registrations.
    std::string accountKey;
    /// Whether the "debug/" paths and the open test room exist.
    bool debug = false;
    MasterVersions masterVersions;
    std::atomic<bool> maintenance = false;
    std::atomic<ClientVersion> clientVersion = ClientVersion::Current;
    Rooms rooms;

    /// Of the request being handled: whether it came to the staging address.
    bool viaStaging = false;
    /// Of the request being handled: the token of the session that it opened, to be sent as the cookie.
    std::string openedSession;
};

} // namespace server
