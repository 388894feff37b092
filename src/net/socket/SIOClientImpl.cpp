/*
 * Runs a socket.io session in two stages: an HTTP GET brings the session id and heartbeat
 * interval, then a websocket is opened under that id. Once open, the connection enters itself in
 * SocketIO's table, where later connects to the same host and port find it, and its clients join
 * their endpoints. Incoming packets are routed through clients_ by endpoint. The last client to
 * leave, or the one of the default endpoint, closes the socket.
 */
#include "net/socket/SIOClientImpl.h"

#include "net/HttpClient.h"
#include "net/http/HttpClient.h"
#include "net/socket/SIOClient.h"

#include <utility>

namespace networkex {
namespace {

using Type = SIOPacket::Type;

/// Heartbeats go out a little before the server expects them.
constexpr float kHeartbeatLead = 0.9f;

} // namespace

std::shared_ptr<SIOClientImpl> SIOClientImpl::create(const std::string& scheme, const std::string& host, int port,
                                                     const std::string& query)
{
    return std::make_shared<SIOClientImpl>(SocketUrl{.scheme = scheme, .host = host, .port = port, .query = query});
}

SIOClientImpl::SIOClientImpl(SocketUrl server) : server_(std::move(server)) {}

std::shared_ptr<SIOClient> SIOClientImpl::clientFor(const std::string& endpoint, SocketIO::SIODelegate& delegate)
{
    auto& client = clients_[endpoint];
    if (!client) {
        client = std::make_shared<SIOClient>(endpoint, shared_from_this(), delegate);
        if (connected_)
            client->onOpen();
    }
    return client;
}

void SIOClientImpl::connect()
{
    // The web API client gives the transport its cookies and authorities, and the handshake needs both.
    ::HttpClient::instance();

    HttpRequest request;
    request.type = HttpRequest::Type::Get;
    request.url = server_.scheme + "://" + server_.hostAndPort() + "/socket.io/1/" + server_.query;
    request.tag = "handshake";
    // The callback owns a reference, so the connection outlives the request even if its clients
    // leave meanwhile.
    request.callback = [self = shared_from_this()](auto&, const auto& response) { self->onHandshake(response); };
    HttpClient::getInstance()->send(std::move(request), false);
}

void SIOClientImpl::onHandshake(const HttpResponse& response)
{
    if (!response.succeeded)
        return forEachClient([&](SIOClient& client) { client.delegate_.onError(&client, response.errorText); });

    forEachClient([](SIOClient& client) { client.delegate_.onHandshake(&client); });
    // Clients may have left during the request or the visit above. With none left, nobody could
    // close a socket opened now.
    if (clients_.empty())
        return;
    session_ = SIOSession::parse({response.body.data(), response.body.size()});
    webSocket_.init(*this, (server_.usesTls() ? "wss://" : "ws://") + server_.hostAndPort() +
                               "/socket.io/1/websocket/" + session_.id + server_.query);
}

void SIOClientImpl::connectToEndpoint(const std::string& endpoint)
{
    if (endpoint != SIOPacket::kDefaultEndpoint)
        send({Type::Connect, endpoint});
}

void SIOClientImpl::emit(const std::string& endpoint, const std::string& eventName, const std::string& args)
{
    send(SIOPacket::event(endpoint, eventName, args));
}

void SIOClientImpl::disconnectFromEndpoint(const std::string& endpoint)
{
    // Erased first, so that the test below sees only the others. With /chat and /news joined,
    // leaving /chat sends 0::/chat and keeps the socket; leaving /news after that ends the
    // connection.
    clients_.erase(endpoint);
    if (!clients_.empty() && endpoint != SIOPacket::kDefaultEndpoint)
        send({Type::Disconnect, endpoint});
    else
        disconnect();
}

void SIOClientImpl::heartbeat(float)
{
    send({Type::Heartbeat});
}

void SIOClientImpl::disconnect()
{
    // Queued before close, which still writes out the queue of an open socket. That close comes
    // back through onClose and disconnects any remaining clients; the unregister below matters
    // when close returns early on a socket already closed or never started.
    send({Type::Disconnect});
    webSocket_.close();
    unregister();
}

void SIOClientImpl::unregister()
{
    heartbeatTimer_.stop();
    connected_ = false;
    // Matched by pointer and not by host and port, because a second connection to the same server
    // may have taken over the entry and must keep it.
    std::erase_if(SocketIO::getInstance()->connections_,
                  [this](const auto& entry) { return entry.second.get() == this; });
}

void SIOClientImpl::send(const SIOPacket& packet)
{
    webSocket_.send(packet.text());
}

void SIOClientImpl::forEachClient(const std::function<void(SIOClient&)>& visit)
{
    // Visits may erase from clients_, so the loop runs over a copy, which also keeps the clients
    // alive.
    for (const auto clients = clients_; const auto& [endpoint, client] : clients)
        if (client->connection_)
            visit(*client);
}

void SIOClientImpl::onOpen(WebSocket*)
{
    connected_ = true;
    SocketIO::getInstance()->connections_[server_.hostAndPort()] = shared_from_this();
    forEachClient([](SIOClient& client) { client.onOpen(); });
    // An interval of 60 seconds gives a heartbeat every 54; zero, or an answer without a number,
    // gives none.
    if (session_.heartbeatSeconds > 0)
        heartbeatTimer_.repeat(kHeartbeatLead * static_cast<float>(session_.heartbeatSeconds),
                               [this](float dt) { heartbeat(dt); });
}

void SIOClientImpl::onMessage(WebSocket*, const WebSocket::Data& data)
{
    // A delegate may disconnect the last client from within the calls below, which would otherwise
    // destroy this object in the middle of the method.
    const auto self = shared_from_this();
    const SIOPacket packet = SIOPacket::parse(data.bytes);
    // A packet that names no endpoint carries the default one. Packets for an endpoint without a
    // client are dropped.
    const auto found = clients_.find(packet.endpoint);
    if (found == clients_.end())
        return;

    const std::shared_ptr<SIOClient> client = found->second;
    switch (packet.type) {
    case Type::Disconnect:
        return client->receivedDisconnect();
    case Type::Connect:
        return client->onConnect();
    case Type::Message:
    case Type::JsonMessage:
        return client->delegate_.onMessage(client.get(), packet.data);
    case Type::Event:
        return client->fireEvent(packet.eventName(), packet.data);
    case Type::Error:
        return client->delegate_.onError(client.get(), packet.data);
    default:
        return;
    }
}

void SIOClientImpl::onClose(WebSocket*)
{
    const auto self = shared_from_this();
    // Comes before the delegates hear of the loss, so that one reconnecting at once gets a new
    // connection and not this one. The socket is already closed here, so the clients' farewell
    // packets are dropped and a nested close returns early.
    unregister();
    forEachClient([](SIOClient& client) { client.receivedDisconnect(); });
}

} // namespace networkex
