#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace server {

class Controls;

struct ServerOptions {
    /// Holds the players, the keys and the settings file; made when missing.
    std::filesystem::path dataFolder;
    /// Holds the world's data files.
    std::filesystem::path worldFolder;
    std::string host = "127.0.0.1";
    /// 0 takes the port that this folder was last served on, or a free one when that is taken.
    std::uint16_t port = 0;
    /// Opens the "debug/" paths and the socket test's room.
    bool debug = false;
};

/// The server could not start. The message is one line, fit to show.
struct StartError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another server has the data folder; its settings file is complete and current.
struct AlreadyServed : StartError {
    using StartError::StartError;
};

/// The game server: web API, static files and co-op relay over HTTPS. It answers, on threads of its own,
/// from its construction to its destruction.
class Server {
public:
    /// Throws StartError.
    explicit Server(const ServerOptions& options);
    ~Server();

    /// Where a server on `dataFolder` writes the file that tells a client how to reach and trust it.
    static std::filesystem::path settingsFileIn(const std::filesystem::path& dataFolder);

    std::filesystem::path settingsFile() const;
    std::uint16_t port() const;
    /// The levers for tests (Controls.h).
    Controls& controls();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace server
