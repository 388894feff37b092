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
    for (int roll = random.between(1, totalWeight); roll > tier->weight; ++tier)
        roll -= tier->weight;
    return tier->unitIds.at(random.between(0, static_cast<int>(tier->unitIds.size()) - 1));
}

} // namespace

std::vector<int> drawUnits(const SummonBanner& banner, const Summon& summon, Random& random)
{
    const std::span<const SummonTier> tiers = banner.tiers;
    std::vector<int> unitIds;
    for (int pull = 0; pull < summon.pulls; ++pull)
        unitIds.push_back(drawUnit(pull < summon.surePulls ? tiers.first(tiers.size() - 1) : tiers, random));
    return unitIds;
}

} // namespace server
