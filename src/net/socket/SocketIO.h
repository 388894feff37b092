#pragma once

#include <map>
#include <memory>
#include <string>

namespace networkex {

class SIOClient;
class SIOClientImpl;

/// The entrance to the socket.io 0.9 client: it hands out a client for each endpoint, and shares one connection among
/// those of a host and port. All of it runs on the main thread.
class SocketIO {
public:
    /// Hears a client's news. It may disconnect the client, or connect a new one, from any of these.
    class SIODelegate {
    public:
        virtual ~SIODelegate() = default;
        virtual void onConnect(SIOClient* client) = 0;
        virtual void onMessage(SIOClient* client, const std::string& data) = 0;
        virtual void onClose(SIOClient* client) = 0;
        virtual void onError(SIOClient* client, const std::string& text) = 0;
        /// `data` is the event's whole JSON object, with "name" and "args".
        virtual void fireEventToScript(SIOClient*, const std::string& /*eventName*/, const std::string& /*data*/) {}
        /// The server has granted a session; the websocket is opened next.
        virtual void onHandshake(SIOClient*) {}
    };

    static SocketIO* getInstance();

    /// The client for the URI's path. The delegate must live until the client has been disconnected or lost.
    static std::shared_ptr<SIOClient> connect(const std::string& uri, SIODelegate& delegate);

private:
    friend class SIOClientImpl;

    /// The open connections, by "host:port".
    std::map<std::string, std::shared_ptr<SIOClientImpl>> connections_;
};

} // namespace networkex
