// Drawing units from a summon banner.
#pragma once

#include "server/core/Random.h"
#include "server/world/ShopRecords.h"

#include <vector>

namespace server {

/// The ids of the units that one purchase gives in that week.
std::vector<int> drawUnits(const SummonBanner& banner, const Summon& summon, int week, Random& random);

} // namespace server
