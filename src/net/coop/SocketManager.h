#pragma once

#include "net/coop/SocketObserver.h"
#include "net/socket/SocketIO.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The game's one connection to the co-op server. It sends room events and co-op messages, and hands what comes back
/// to its observers. Main thread only.
class SocketManager final : private networkex::SocketIO::SIODelegate {
public:
    /// The first use opens the connection.
    static SocketManager* getInstance();

    /// Opens the connection unless there is one.
    void connect();
    /// Closes the connection once what was sent has gone out. Observers hear nothing of it.
    void disconnect();
    /// Whether the server has confirmed the connection and it has not ended since.
    bool getIsConnected() const { return connected_; }

    // Sending while not connected ends the connection, and observers hear `onError`.
    void sendJoin(const std::string& room);
    void sendCheckRoom(const std::string& room);
    void sendLeave();
    /// Broadcasts to the whole room, this player included. The caller fills `senderID`.
    void sendMessage(const std::shared_ptr<NetworkMessage>& message);
    void emit(const std::string& eventName, const std::string& args);
    void sendToServer(const std::string& eventName, const std::string& args) { emit(eventName, args); }

    void addObserver(SocketObserver* observer);
    void removeObserver(SocketObserver* observer);
    void notify(const std::shared_ptr<NetworkMessage>& message);

    void setHandShakeSuccess(bool succeeded) { handshakeSucceeded_ = succeeded; }

private:
    /// The number tells an observer from a later one at the same address.
    struct Registration {
        SocketObserver* observer;
        unsigned number;

        bool operator==(const Registration&) const = default;
    };

    SocketManager();

    void createClient();
    void reconnect();
    void forEachObserver(const std::function<void(SocketObserver&)>& visit);

    void onHandshake(networkex::SIOClient*) override { setHandShakeSuccess(true); }
    void onConnect(networkex::SIOClient* client) override;
    void onMessage(networkex::SIOClient*, const std::string&) override {}
    void onClose(networkex::SIOClient* client) override;
    void onError(networkex::SIOClient* client, const std::string& text) override;
    void fireEventToScript(networkex::SIOClient* client, const std::string& eventName,
                           const std::string& data) override;

    std::vector<Registration> observers_;
    unsigned registrations_ = 0;
    std::shared_ptr<networkex::SIOClient> client_;
    int uid_ = 0;
    bool handshakeSucceeded_ = false;
    bool connected_ = false;
};
