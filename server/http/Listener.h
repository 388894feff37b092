#pragma once

#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/SecureServerSocket.h>

#include <atomic>
#include <cstdint>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace server {

/// Accepts HTTPS connections and serves each on a thread of its own. Unlike Poco's HTTPServer it stops at
/// once, and without touching a TLS session that another thread is using.
class Listener {
public:
    /// Port 0 takes a free one. Throws Poco::Exception when the address cannot be had.
    Listener(const std::string& host, std::uint16_t port, Poco::Net::Context::Ptr tls,
             Poco::Net::HTTPRequestHandlerFactory::Ptr handlers);
    /// Cuts every connection that no handler has taken away, and waits for its handler to return.
    ~Listener();

    std::uint16_t port() const { return port_; }

private:
    struct Connection {
        /// Our own duplicate of the socket, which stays valid whenever Poco closes its descriptor; -1 once served.
        int descriptor = -1;
        std::thread thread;
    };

    void acceptConnections();
    void acceptOne();
    void serve(const Poco::Net::StreamSocket& socket);
    void reapFinished();

    Poco::Net::HTTPRequestHandlerFactory::Ptr handlers_;
    Poco::Net::SecureServerSocket socket_;
    std::uint16_t port_ = 0;
    /// Guards the descriptors. The list itself belongs to the acceptor.
    std::mutex mutex_;
    std::list<Connection> connections_;
    std::atomic<bool> stopping_ = false;
    std::thread acceptor_;
};

} // namespace server
