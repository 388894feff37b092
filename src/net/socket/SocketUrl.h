#pragma once

#include <string>
#include <string_view>

namespace networkex {

/// The pieces of a socket.io or websocket address.
struct SocketUrl {
    static constexpr int kPlainPort = 80;
    static constexpr int kTlsPort = 443;

    /// Without a scheme the address is "http"; without a port it has the scheme's usual one.
    static SocketUrl split(std::string_view text);

    bool usesTls() const { return scheme == "https" || scheme == "wss" || port == kTlsPort; }
    std::string hostAndPort() const { return host + ":" + std::to_string(port); }

    std::string scheme = "http";
    std::string host;
    int port = 0;
    std::string path = "/";
    /// With its leading "?", or empty.
    std::string query;
};

} // namespace networkex
