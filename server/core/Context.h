#pragma once

#include "server/core/Calendar.h"
#include "server/core/Database.h"
#include "server/core/Json.h"
#include "server/core/Params.h"
#include "server/core/Random.h"
#include "server/core/Refusal.h"

namespace server {

struct World;
struct Services;

/// All that one request works with. It lives inside that request's transaction, and every rule that
/// takes it acts on the player `uid`.
struct Context {
    const World& world;
    Database& db;
    Random& random;
    /// What outlives a request and is not stored (api/Services.h).
    Services& services;
    const Params& params;
    Time now;
    /// The caller, known from the session; 0 on a path that needs none.
    int uid = 0;

    /// The same request, acting on another player.
    Context as(int otherUid) const
    {
        Context other = *this;
        other.uid = otherUid;
        return other;
    }
};

/// Gives the "data" of a successful answer, or throws a Refusal.
using Handler = Json (*)(const Context&);

} // namespace server
