#pragma once

#include <string>
#include <string_view>

namespace networkex {

/// A socket.io 0.9 packet: "type:id:endpoint:data". The game never asks for acknowledgements, so ids are not kept.
struct SIOPacket {
    enum class Type {
        Disconnect = 0,
        Connect = 1,
        Heartbeat = 2,
        Message = 3,
        JsonMessage = 4,
        Event = 5,
        Acknowledgement = 6,
        Error = 7,
        NoOperation = 8,
    };

    static constexpr std::string_view kDefaultEndpoint = "/";

    /// A text that is no packet reads as "no operation".
    static SIOPacket parse(std::string_view text);
    static SIOPacket event(const std::string& endpoint, const std::string& name, const std::string& args);

    std::string text() const;
    /// Of an event, whose data starts with its name.
    std::string eventName() const;

    Type type = Type::NoOperation;
    std::string endpoint{kDefaultEndpoint};
    std::string data{};
};

/// The server's answer to the handshake: "session id:heartbeat:time-out:transports".
struct SIOSession {
    static SIOSession parse(std::string_view text);

    std::string id;
    int heartbeatSeconds = 0;
    int timeoutSeconds = 0;
};

} // namespace networkex
