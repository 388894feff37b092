// The world in the form that the client loads: the answer to "data/master".
#pragma once

#include "server/core/Calendar.h"
#include "server/core/Json.h"

namespace server {

struct World;

/// Every category but "server". The week decides only the dates of what recurs.
Json masterData(const World& world, int week = 0);

/// Numbers the master data of one world: a digest of its content, counted up by one each week.
class MasterVersions {
public:
    MasterVersions() = default;
    explicit MasterVersions(const World& world);

    int at(Time now) const { return first_ + weekNumber(now); }
    /// Whether a client that holds this version knows the same units and prices, though perhaps not the same dates.
    bool isOfThisWorld(int version, Time now) const { return version >= first_ && version <= at(now); }

private:
    int first_ = 0;
};

} // namespace server
