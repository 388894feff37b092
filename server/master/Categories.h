// The categories of the master data, each under the names that the client's loader for it reads.
#pragma once

#include "server/core/Json.h"
#include "server/world/World.h"

namespace server::master {

/// Most of the world is on offer for good. The client wants a start for that, and in places an end.
constexpr const char* kLongAgo = "1970-01-01 00:00:00";
constexpr const char* kFarAhead = "9999-12-31 23:59:59";

/// A list with one row for each record.
template <typename Records, typename MakeRow>
Json rowsOf(const Records& records, MakeRow makeRow)
{
    Json rows = Json::array();
    for (const auto& record : records)
        rows.push(makeRow(record));
    return rows;
}

Json unitCategory(const World& world, int week);

Json questCategory(const World& world);
Json obstacleCategory(const World& world);
/// A stage as its map lists it, which is also the head of its battle data.
Json stageRow(const World& world, const Stage& stage);

Json shopCategory(const World& world, int week);
Json purchaseCategory(const World& world);

Json gameCategory(const World& world);
Json itemCategory(const World& world);
Json goalCategory(const World& world);

Json userCategory(const World& world);
Json newsCategory(const World& world);
Json helpCategory(const World& world);
Json notificationCategory(const World& world);
Json inviteCategory(const World& world);

} // namespace server::master
