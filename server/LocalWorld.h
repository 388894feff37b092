#pragma once

#include "server/Server.h"

#include <filesystem>
#include <memory>

namespace server {

/// The player's own world, as the game opens it when it is given no server: served from this process, or
/// joined when another process already serves it.
class LocalWorld {
public:
    /// Throws StartError.
    explicit LocalWorld(const ServerOptions& options);

    const std::filesystem::path& settingsFile() const { return settingsFile_; }
    /// Null when the world was joined.
    Server* server() const { return server_.get(); }

private:
    std::filesystem::path settingsFile_;
    std::unique_ptr<Server> server_;
};

} // namespace server
