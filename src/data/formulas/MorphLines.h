#pragma once

// Walks along morph lines, the chains of units that turn into one another.

#include "data/unit/EnhancementRecords.h"

#include <map>
#include <utility>

namespace formulas {

/// Morphs by the id of the unit that morphs. A row whose unit id is -1 counts as no row.
using EvolutionTable = std::map<int, UnitEvolution>;

bool isOnSameMorphLine(const EvolutionTable& evolutions, int unitIdA, int unitIdB);

/// The unit's place among the morphs of its line, from 0, and how many morphs the line has.
/// A unit that cannot morph gives (0, 0).
std::pair<int, int> evolutionStep(const EvolutionTable& evolutions, int unitId);

} // namespace formulas
