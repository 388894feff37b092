/*
 * Answers questions about the unit catalogue from tables that the code here reads but does not
 * change. An unknown id leads to an empty record or list, so a result can be passed on to the next
 * lookup without a check. Bonus and morph questions share the growth tables with the enhancement
 * previews, while the element rules are static and need no loaded data.
 */
#include "data/unit/UnitManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/formulas/ElementRelations.h"

#include <algorithm>

UnitManager& unitManager()
{
    // The data manager must already hold its unit manager, because the pointer is dereferenced at
    // once.
    return *dataManager().getUnitManager();
}

UnitInfo UnitManager::getUnitInfoByUnitId(int unitId) const
{
    // This scans the list, so calling it for each unit in a long loop costs more as the catalogue
    // grows.
    return findOrEmpty(unitInfos_, &UnitInfo::id, unitId);
}

SkillData UnitManager::getSkillDataById(int skillId) const
{
    return findOrEmpty(skills_, &SkillData::id, skillId);
}

ComponentData UnitManager::getComponentDataById(int componentId) const
{
    return findOrEmpty(components_, componentId);
}

std::vector<int> UnitManager::getWeakSpotAnglesByUnitId(int unitId) const
{
    std::vector<int> angles;
    for (const UnitWeakSpot& spot : findOrEmpty(weakSpotsByUnitId_, unitId))
        angles.push_back(spot.angle);
    return angles;
}

UnitSpeedConfiguration UnitManager::getUnitSpeedConfiguration(LaunchType launchType) const
{
    return findOrEmpty(speedConfigurations_, launchType);
}

bool UnitManager::isBonusUnit(int unitId) const
{
    // One row of any bonus type is enough. The overload below asks for a particular type.
    return std::ranges::find(growth_.bonusUnits, unitId, &BonusUnit::unitId) != growth_.bonusUnits.end();
}

bool UnitManager::isBonusUnit(int unitId, BonusType bonusType) const
{
    return formulas::findBonus(growth_, unitId, bonusType) != nullptr;
}

UnitEvolution UnitManager::getUnitEvolutionByUnitId(int unitId) const
{
    return findOrEmpty(growth_.evolutions, unitId);
}

std::vector<UnitEvolutionRequirement> UnitManager::getUnitEvolutionRequirementByEvolutionId(int evolutionId) const
{
    // The key is the evolution's id, not the unit's: take it from getUnitEvolutionByUnitId first.
    return findOrEmpty(requirementsByEvolutionId_, evolutionId);
}

std::pair<int, int> UnitManager::getEvolutionStepByUnitId(int unitId) const
{
    return formulas::evolutionStep(growth_.evolutions, unitId);
}

bool UnitManager::isOnSameMorphLine(int unitIdA, int unitIdB) const
{
    return formulas::isOnSameMorphLine(growth_.evolutions, unitIdA, unitIdB);
}

Element UnitManager::getAdvantageElement(Element element)
{
    return formulas::advantageElement(element);
}

Element UnitManager::getDisadvantageElement(Element element)
{
    return formulas::disadvantageElement(element);
}

bool UnitManager::hasAdvantage(Element element, Element other)
{
    return element != Element::None && element == getAdvantageElement(other);
}

bool UnitManager::hasDisadvantage(Element element, Element other)
{
    // Light and Shadow have no element that is weak against them, so the lookup gives None.
    // Without the first test, a unit of no element would match that None and count as
    // disadvantaged against Light.
    return element != Element::None && element == getDisadvantageElement(other);
}
