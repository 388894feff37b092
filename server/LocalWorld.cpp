/*
 * Tries to serve the world from this process, and takes AlreadyServed as the sign to join it
 * through its settings file.
 */
#include "server/LocalWorld.h"

namespace server {
namespace {

std::unique_ptr<Server> serveUnlessServed(const ServerOptions& options)
{
    try {
        return std::make_unique<Server>(options);
    } catch (const AlreadyServed&) {
        return nullptr;
    }
}

} // namespace

LocalWorld::LocalWorld(const ServerOptions& options)
    : settingsFile_(Server::settingsFileIn(options.dataFolder)), server_(serveUnlessServed(options))
{
}

} // namespace server
