/*
 * Carries notes between two processes over a pair of connected stream sockets. A stream keeps no
 * note boundaries, so write() and read() loop until the full count has passed, and send() puts the
 * length ahead of the text.
 */
#include "tests/support/game/crew/Channel.h"

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

std::pair<Channel, Channel> Channel::makePair()
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::system_error(errno, std::generic_category(), "socketpair");
    return {Channel(ends[0]), Channel(ends[1])};
}

// The exchange leaves -1 behind, so a second close, or the destructor of a moved-from channel,
// does nothing.
void Channel::close()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

void Channel::write(const std::string& bytes) const
{
    for (std::string_view rest = bytes; !rest.empty();) {
        // Without MSG_NOSIGNAL, writing to an ended process would raise SIGPIPE and by default end
        // this one too.
        const ssize_t written = ::send(descriptor_, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (written > 0)
            rest.remove_prefix(written);
        else if (errno != EINTR)
            return;
    }
}

bool Channel::read(void* into, std::size_t count) const
{
    for (std::size_t filled = 0; filled < count;) {
        const ssize_t got = ::read(descriptor_, static_cast<char*>(into) + filled, count - filled);
        if (got > 0)
            filled += got;
        else if (got == 0 || errno != EINTR)
            return false;
    }
    return true;
}

void awaitOthers(const std::string& what, const std::function<bool()>& condition)
{
    // The steady clock is unaffected by changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("Waited in vain for " + what);
        std::this_thread::yield();
    }
}
