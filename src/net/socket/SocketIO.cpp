/*
 * Splits a URI and returns the client for its path, from the open connection to that host and port
 * or else from a new one.
 */
#include "net/socket/SocketIO.h"

#include "net/socket/SIOClientImpl.h"
#include "net/socket/SocketUrl.h"

namespace networkex {

SocketIO* SocketIO::getInstance()
{
    static auto* instance = new SocketIO;
    return instance;
}

std::shared_ptr<SIOClient> SocketIO::connect(const std::string& uri, SIODelegate& delegate)
{
    const SocketUrl url = SocketUrl::split(uri);
    const auto& connections = getInstance()->connections_;
    if (const auto open = connections.find(url.hostAndPort()); open != connections.end())
        return open->second->clientFor(url.path, delegate);

    const auto connection = SIOClientImpl::create(url.scheme, url.host, url.port, url.query);
    auto client = connection->clientFor(url.path, delegate);
    // Follows clientFor, because a handshake that finds no clients opens no websocket.
    connection->connect();
    return client;
}

} // namespace networkex
