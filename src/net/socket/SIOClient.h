#pragma once

#include "net/socket/SocketIO.h"

#include <memory>
#include <string>

namespace networkex {

/// One endpoint of a socket.io connection. Once disconnected or lost it stays so: connect anew for another.
class SIOClient : public std::enable_shared_from_this<SIOClient> {
public:
    SIOClient(std::string endpoint, std::shared_ptr<SIOClientImpl> connection, SocketIO::SIODelegate& delegate);

    /// Sends an event; `args` is JSON text, normally an array. Before the server has confirmed the endpoint this is an
    /// error, which the delegate hears.
    void emit(const std::string& eventName, const std::string& args);
    /// Leaves the endpoint and tells the delegate. Does nothing when the client is already disconnected or lost.
    void disconnect();
    bool isConnected() const { return connected_; }

private:
    friend class SIOClientImpl;

    void onOpen();
    void onConnect();
    void receivedDisconnect();
    void fireEvent(const std::string& eventName, const std::string& data);

    const std::string endpoint_;
    /// Null once the client is disconnected or lost.
    std::shared_ptr<SIOClientImpl> connection_;
    SocketIO::SIODelegate& delegate_;
    bool connected_ = false;
};

} // namespace networkex
