#pragma once

#include "engine/core/Timer.h"
#include "net/socket/SIOPacket.h"
#include "net/socket/SocketIO.h"
#include "net/socket/SocketUrl.h"
#include "net/socket/WebSocket.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace networkex {

struct HttpResponse;

/// One socket.io connection: the handshake, the websocket, the heartbeat and the routing of packets to endpoints.
/// It and its clients keep each other alive until the last client has left.
class SIOClientImpl final : public WebSocket::Delegate, public std::enable_shared_from_this<SIOClientImpl> {
public:
    static std::shared_ptr<SIOClientImpl> create(const std::string& scheme, const std::string& host, int port,
                                                 const std::string& query);
    explicit SIOClientImpl(SocketUrl server);

    /// The endpoint's client, made with this delegate if there is none yet.
    std::shared_ptr<SIOClient> clientFor(const std::string& endpoint, SocketIO::SIODelegate& delegate);

    /// Starts the handshake.
    void connect();
    void connectToEndpoint(const std::string& endpoint);
    void emit(const std::string& endpoint, const std::string& eventName, const std::string& args);
    /// The last client to leave takes the connection with it.
    void disconnectFromEndpoint(const std::string& endpoint);

private:
    void onHandshake(const HttpResponse& response);
    void heartbeat(float dt);
    void disconnect();
    void unregister();
    void send(const SIOPacket& packet);
    /// Skips the clients that an earlier visit disconnects.
    void forEachClient(const std::function<void(SIOClient&)>& visit);

    void onOpen(WebSocket* ws) override;
    void onMessage(WebSocket* ws, const WebSocket::Data& data) override;
    void onClose(WebSocket* ws) override;
    void onError(WebSocket*, WebSocket::ErrorCode) override {}

    const SocketUrl server_;
    SIOSession session_;
    bool connected_ = false;
    WebSocket webSocket_;
    eng::Timer heartbeatTimer_;
    std::map<std::string, std::shared_ptr<SIOClient>> clients_;
};

} // namespace networkex
