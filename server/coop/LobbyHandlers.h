// The "multiplayer/" paths: opening, finding, joining and closing co-op rooms.
#pragma once

#include "server/core/Context.h"

namespace server::lobby {

Json find(const Context& context);
Json open(const Context& context);
Json joinPrivate(const Context& context);
Json joinPublic(const Context& context);
Json close(const Context& context);

} // namespace server::lobby
