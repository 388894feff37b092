// The paths under "shop/" and "purchase/".
#pragma once

#include "server/core/Context.h"

namespace server::handlers {

Json summon(const Context& ctx);
Json recoverStamina(const Context& ctx);
Json expandInventory(const Context& ctx);

/// Sale items and limited-time offers have paths of their own, and share these handlers.
Json buyOffer(const Context& ctx);
Json startRealMoneyOffer(const Context& ctx);
Json endRealMoneyOffer(const Context& ctx);
Json viewOffer(const Context& ctx);

Json fulfil(const Context& ctx);

} // namespace server::handlers
