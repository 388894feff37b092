/*
 * Joins the category builders' results into one JSON object and derives a version number from the
 * hash of its text. Only units and shop take the week.
 */
#include "server/master/MasterData.h"

#include "server/core/Secrets.h"
#include "server/master/Categories.h"

namespace server {

Json masterData(const World& world, int week)
{
    using namespace master;
    return Json::object({
        {"unit", unitCategory(world, week)},
        {"shop", shopCategory(world, week)},
        {"quest", questCategory(world)},
        {"game", gameCategory(world)},
        {"purchase", purchaseCategory(world)},
        {"item", itemCategory(world)},
        {"user", userCategory(world)},
        {"news", newsCategory(world)},
        {"obstacle", obstacleCategory(world)},
        {"notification", notificationCategory(world)},
        {"goal", goalCategory(world)},
        {"help", helpCategory(world)},
        {"invite", inviteCategory(world)},
    });
}

MasterVersions::MasterVersions(const World& world)
{
    // As many hexadecimal digits as always fit the client's signed integer.
    constexpr std::size_t kDigits = 7;
    // Hashes the data of the default week 0, so the passing weeks don't alter the digest. Seven
    // digits give at most 268435455, far below 2147483647, which leaves room for the weeks that
    // at() adds. Adding 1 keeps the result above zero.
    first_ = 1 + std::stoi(sha256Hex(masterData(world).dump()).substr(0, kDigits), nullptr, 16);
}

} // namespace server
