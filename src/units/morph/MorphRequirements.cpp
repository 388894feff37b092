/*
 * Looks up the evolution of a unit kind, then the rows of what it requires, and pairs each row's
 * item with its quantity.
 */
#include "units/morph/MorphRequirements.h"

#include "data/item/GameManager.h"
#include "data/unit/UnitManager.h"
#include "frame/Util.h"

#include <algorithm>

std::vector<MorphRequirement> morphRequirementsOf(int unitId, const std::string& purpose)
{
    const UnitEvolution morph = unitManager().getUnitEvolutionByUnitId(unitId);
    // The manager answers with a unitId of -1 when a kind has no evolution.
    if (morph.unitId == -1) {
        Util::log("can't find evolution data for unit id: " + std::to_string(unitId) + " - for " + purpose);
        return {};
    }
    auto rows = unitManager().getUnitEvolutionRequirementByEvolutionId(morph.id);
    if (rows.empty())
        Util::log("empty evolution requirement data for evolution id: " + std::to_string(morph.id) + " - for " +
                  purpose);
    // Stable, so rows that name the same item keep the order in which the manager gave them.
    std::ranges::stable_sort(rows, {}, &UnitEvolutionRequirement::gameItemId);

    std::vector<MorphRequirement> requirements;
    for (const UnitEvolutionRequirement& row : rows)
        requirements.push_back({gameManager().getGameItemById(row.gameItemId), row.quantity});
    return requirements;
}
