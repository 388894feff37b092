#include "server/http/Listener.h"

#include <Poco/Net/HTTPServerConnection.h>
#include <Poco/Net/HTTPServerParams.h>

#include <chrono>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {
namespace {

constexpr int kBacklog = 256;
constexpr std::size_t kMaxConnections = 400;
constexpr auto kPauseAfterFailure = std::chrono::milliseconds(10);

/// Writing to a peer that has gone must not end the process. Threads inherit this from their creator.
void blockBrokenPipeSignal()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// A browser that the game opens must not inherit a socket and keep the port busy.
void closeOnExec(const Poco::Net::Socket& socket)
{
    fcntl(socket.impl()->sockfd(), F_SETFD, FD_CLOEXEC);
}

} // namespace

Listener::Listener(const std::string& host, std::uint16_t port, Poco::Net::Context::Ptr tls,
                   Poco::Net::HTTPRequestHandlerFactory::Ptr handlers)
    : handlers_(std::move(handlers)), socket_(tls)
{
    socket_.bind(Poco::Net::SocketAddress(host, port), /*reuseAddress=*/true, /*reusePort=*/false);
    closeOnExec(socket_);
    socket_.listen(kBacklog);
    port_ = socket_.address().port();
    acceptor_ = std::thread([this] { acceptConnections(); });
}

Listener::~Listener()
{
    stopping_ = true;
    shutdown(socket_.impl()->sockfd(), SHUT_RDWR);
    acceptor_.join();
    {
        const std::scoped_lock lock(mutex_);
        for (const Connection& connection : connections_) {
            if (connection.descriptor >= 0)
                shutdown(connection.descriptor, SHUT_RDWR);
        }
    }
    for (Connection& connection : connections_)
        connection.thread.join();
}

void Listener::acceptConnections()
{
    blockBrokenPipeSignal();
    while (!stopping_) {
        try {
            acceptOne();
        } catch (const Poco::Exception&) {
            // Out of descriptors, or a peer that gave up early: neither is a reason to stop listening.
            if (!stopping_)
                std::this_thread::sleep_for(kPauseAfterFailure);
        }
        reapFinished();
    }
}

void Listener::acceptOne()
{
    auto socket = std::make_unique<Poco::Net::StreamSocket>(socket_.acceptConnection());
    closeOnExec(*socket);
    socket->setNoDelay(true);
    if (connections_.size() >= kMaxConnections)
        return;
    const int descriptor = fcntl(socket->impl()->sockfd(), F_DUPFD_CLOEXEC, 0);
    if (descriptor < 0)
        return;

    Connection& connection = connections_.emplace_back();
    connection.descriptor = descriptor;
    connection.thread = std::thread([this, &connection, socket = std::move(socket)]() mutable {
        serve(*socket);
        socket.reset();
        const std::scoped_lock lock(mutex_);
        close(std::exchange(connection.descriptor, -1));
    });
}

void Listener::serve(const Poco::Net::StreamSocket& socket)
{
    try {
        Poco::Net::HTTPServerConnection(socket, new Poco::Net::HTTPServerParams, handlers_).run();
    } catch (const std::exception&) {
        // A failed handshake or a cut connection concerns only that peer.
    }
}

void Listener::reapFinished()
{
    const std::scoped_lock lock(mutex_);
    connections_.remove_if([](Connection& connection) {
        if (connection.descriptor >= 0)
            return false;
        connection.thread.join();
        return true;
    });
}

} // namespace server
