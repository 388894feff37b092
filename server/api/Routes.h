#pragma once

#include "server/core/Context.h"

#include <span>
#include <string_view>

namespace server {

enum class Method { Get, Post };

/// Who may call a path.
enum class Access {
    /// Anyone, even during maintenance.
    Always,
    Anyone,
    /// Needs a session.
    Player,
    /// Needs a session, and exists only on a server started with --debug.
    Developer,
};

/// One request of the web API; `path` is relative to "/web/api/".
struct Route {
    Method method;
    std::string_view path;
    Handler handler;
    Access access = Access::Player;
};

std::span<const Route> routes();
/// Null when there is no such request.
const Route* findRoute(Method method, std::string_view path);

} // namespace server
