/*
 * Carries one endpoint's traffic: emit passes to the shared connection with the endpoint's name
 * added, and the connection calls back with news that goes on to the delegate. Leaving, a
 * disconnect from the server and a lost socket all end in disconnect, which empties connection_
 * first and so acts only once.
 */
#include "net/socket/SIOClient.h"

#include "net/socket/SIOClientImpl.h"

#include <utility>

namespace networkex {

SIOClient::SIOClient(std::string endpoint, std::shared_ptr<SIOClientImpl> connection, SocketIO::SIODelegate& delegate)
    : endpoint_(std::move(endpoint)), connection_(std::move(connection)), delegate_(delegate)
{
}

void SIOClient::emit(const std::string& eventName, const std::string& args)
{
    const auto self = shared_from_this();
    if (connected_)
        connection_->emit(endpoint_, eventName, args);
    else
        delegate_.onError(this, "Client not yet connected");
}

// The delegate is told last, so that a connection it opens in reply is a fresh one.
void SIOClient::disconnect()
{
    // Leaving erases the connection's pointer to this client, perhaps the last one, and the
    // delegate is still handed the client afterwards.
    const auto self = shared_from_this();
    const auto connection = std::exchange(connection_, nullptr);
    if (!connection)
        return;
    connected_ = false;
    connection->disconnectFromEndpoint(endpoint_);
    delegate_.onClose(this);
}

void SIOClient::onOpen()
{
    connection_->connectToEndpoint(endpoint_);
}

void SIOClient::onConnect()
{
    connected_ = true;
    delegate_.onConnect(this);
}

void SIOClient::receivedDisconnect()
{
    disconnect();
}

void SIOClient::fireEvent(const std::string& eventName, const std::string& data)
{
    delegate_.fireEventToScript(this, eventName, data);
}

} // namespace networkex
