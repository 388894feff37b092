// The world in the form that the client loads: the answer to "data/master".
#pragma once

#include "server/core/Json.h"

namespace server {

struct World;

/// Every category but "server", so that equal worlds give equal texts on any date.
Json masterData(const World& world);

/// A positive number that changes whenever the master data does.
int masterVersion(const Json& masterData);

} // namespace server
