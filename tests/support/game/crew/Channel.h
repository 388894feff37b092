// The line between a crew's conductor and one of its game processes, and what they say over it. They speak in turns:
// the game reports when it is ready for a frame, and waits for the order to run it.
#pragma once

#include "net/socket/WebSocket.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

struct Report {
    /// The player has done its part of the current act; the note's text is its answer.
    bool done = false;
    /// A request or a worker is still under way.
    bool busy = false;
    bool failed = false;
    networkex::WebSocket::Traffic socket;
};

struct Order {
    enum class Kind {
        /// The text holds the server's settings file and the accounts.
        Start,
        KeepWaiting,
        Frame,
        /// The frame that ends the act. The text holds every player's answer.
        LastFrame,
    };

    Kind kind = Kind::Frame;
    /// The packets that the socket must have received before the frame runs.
    std::size_t packets = 0;
    bool connected = false;
};

class Channel {
public:
    template <class Head>
    struct Note {
        Head head;
        std::string text;
    };

    static std::pair<Channel, Channel> makePair();
    Channel(Channel&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    ~Channel() { close(); }
    void close();

    /// Does nothing once the other end has gone.
    template <class Head>
    void send(const Head& head, const std::string& text = {})
    {
        static_assert(std::is_trivially_copyable_v<Head>);
        const std::size_t length = text.size();
        write(std::string(reinterpret_cast<const char*>(&head), sizeof head) +
              std::string(reinterpret_cast<const char*>(&length), sizeof length) + text);
    }

    /// Waits for the next note. Nothing once the other end has gone.
    template <class Head>
    std::optional<Note<Head>> receive()
    {
        Note<Head> note;
        std::size_t length = 0;
        if (!read(&note.head, sizeof note.head) || !read(&length, sizeof length))
            return std::nullopt;
        note.text.resize(length);
        return read(note.text.data(), length) ? std::optional(note) : std::nullopt;
    }

private:
    explicit Channel(int descriptor) : descriptor_(descriptor) {}
    void write(const std::string& bytes) const;
    bool read(void* into, std::size_t count) const;

    int descriptor_;
};

/// Spins until another thread or process has made the condition true. Throws when that takes minutes.
void awaitOthers(const std::string& what, const std::function<bool()>& condition);
