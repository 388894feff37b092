/*
 * Draws the units of a summon, each in two steps: first a tier by weight, then a random unit from
 * that tier. drawUnits prepares the week's tiers and repeats the draw for each pull, so the same
 * unit can come up more than once.
 */
#include "server/rules/Summons.h"

#include <span>

namespace server {
namespace {

int drawUnit(std::span<const SummonTier> tiers, Random& random)
{
    int totalWeight = 0;
    for (const SummonTier& tier : tiers)
        totalWeight += tier.weight;

    auto tier = tiers.begin();
    // With weights 5, 15 and 80, a roll of 12 passes the first tier, leaving 7, and stops at the
    // second. The roll never exceeds the total, so the walk ends inside the list.
    for (int roll = random.between(1, totalWeight); roll > tier->weight; ++tier)
        roll -= tier->weight;
    return tier->unitIds.at(random.between(0, static_cast<int>(tier->unitIds.size()) - 1));
}

} // namespace

std::vector<int> drawUnits(const SummonBanner& banner, const Summon& summon, int week, Random& random)
{
    // A copy, so that the week's spotlight unit joins the first tier without changing the banner.
    std::vector<SummonTier> tiersOfWeek = banner.tiers;
    if (banner.spotlight)
        tiersOfWeek.front().unitIds.push_back(banner.spotlightUnitId(week));

    const std::span<const SummonTier> tiers = tiersOfWeek;
    std::vector<int> unitIds;
    // The sure pulls come first and leave out the last tier, so a banner that has them needs at
    // least two tiers.
    for (int pull = 0; pull < summon.pulls; ++pull)
        unitIds.push_back(drawUnit(pull < summon.surePulls ? tiers.first(tiers.size() - 1) : tiers, random));
    return unitIds;
}

} // namespace server
