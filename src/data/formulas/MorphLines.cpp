/*
 * Answers whether two units belong to one chain of morphs, and where a unit stands in its chain.
 * Rows are keyed by the unit that morphs, so a final form has no row and is found by walking from
 * the base unit of another member. Both public functions rely on findMorph for lookups and on
 * morphsFrom for the walk.
 */
#include "data/formulas/MorphLines.h"

#include <algorithm>
#include <vector>

namespace formulas {
namespace {

const UnitEvolution* findMorph(const EvolutionTable& evolutions, int unitId)
{
    const auto found = evolutions.find(unitId);
    return found != evolutions.end() && found->second.unitId != -1 ? &found->second : nullptr;
}

/// The morphs of a line in order. Rows that lead back to an earlier form end the line there.
std::vector<const UnitEvolution*> morphsFrom(const EvolutionTable& evolutions, int baseUnitId)
{
    std::vector<const UnitEvolution*> line;
    const UnitEvolution* morph = findMorph(evolutions, baseUnitId);
    // Rows are compared by address, which works because the pointers lead into the same map.
    while (morph && std::ranges::find(line, morph) == line.end()) {
        line.push_back(morph);
        morph = findMorph(evolutions, morph->resultUnitId);
    }
    return line;
}

bool lineReaches(const EvolutionTable& evolutions, int baseUnitId, int unitId)
{
    const auto leadsToUnit = [unitId](const UnitEvolution* morph) { return morph->resultUnitId == unitId; };
    return baseUnitId == unitId || std::ranges::any_of(morphsFrom(evolutions, baseUnitId), leadsToUnit);
}

} // namespace

bool isOnSameMorphLine(const EvolutionTable& evolutions, int unitIdA, int unitIdB)
{
    if (unitIdA == unitIdB)
        return true;
    const UnitEvolution* morphA = findMorph(evolutions, unitIdA);
    const UnitEvolution* morphB = findMorph(evolutions, unitIdB);
    // Two units with rows need no walk. Otherwise, with rows 1 to 2 and 2 to 3 on base 1,
    // comparing 2 and 3 walks from 1 and finds 3 as a result. If neither has a row, the answer is
    // false.
    if (morphA && morphB)
        return morphA->baseUnitId == morphB->baseUnitId;
    if (morphA)
        return lineReaches(evolutions, morphA->baseUnitId, unitIdB);
    return morphB && lineReaches(evolutions, morphB->baseUnitId, unitIdA);
}

std::pair<int, int> evolutionStep(const EvolutionTable& evolutions, int unitId)
{
    const UnitEvolution* morph = findMorph(evolutions, unitId);
    if (!morph)
        return {0, 0};
    const auto line = morphsFrom(evolutions, morph->baseUnitId);
    const auto place = std::ranges::find(line, morph);
    // With those rows, unit 2 gives (1, 2). A row that the walk from its base does not meet gets
    // place 0.
    const int step = place == line.end() ? 0 : static_cast<int>(place - line.begin());
    return {step, static_cast<int>(line.size())};
}

} // namespace formulas
