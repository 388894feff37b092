/*
 * Decides which units a list shows and in what order, and turns that choice into bytes and back.
 * Taps go through `toggle`, `simplify` brings a full choice into a single form, and `applyTo`
 * narrows and then sorts a list in place. They share a map of six entries, which the defaults and
 * `decode` both provide, so that the `at` lookups find theirs.
 */
#include "units/list/UnitFilter.h"

#include "data/archive/Archive.h"
#include "data/unit/UnitManager.h"

#include <cereal/types/map.hpp>

#include <algorithm>
#include <cstdint>

namespace {

/// Null for a key that leaves the order alone.
const UnitManager::UnitOrder* orderFor(UnitSortKey key)
{
    const UnitManager& units = unitManager();
    switch (key) {
    case UnitSortKey::ELEMENT:
        return &units.compareElement;
    case UnitSortKey::HP:
        return &units.compareHp;
    case UnitSortKey::ATTACK:
        return &units.compareAttack;
    case UnitSortKey::SPEED:
        return &units.compareSpeed;
    case UnitSortKey::LOOT:
        return &units.compareLoot;
    case UnitSortKey::PASSIVE:
        return &units.compareAbility;
    case UnitSortKey::GROUP:
        return &units.compareGroup;
    case UnitSortKey::NEWEST:
        return &units.compareTimeObtained;
    case UnitSortKey::RARITY:
        return &units.compareRarity;
    case UnitSortKey::BUMP:
        return &units.compareBumpCombo;
    default:
        return nullptr;
    }
}

} // namespace

std::optional<UnitFilter> UnitFilter::decode(std::string_view bytes)
{
    UnitFilter filter;
    // Flags are read as bytes, so that one above 1 can be refused before it becomes a bool. Six
    // distinct keys that are all known also mean that no element is missing.
    std::map<Element, std::uint8_t> stored;
    if (!readArchive(bytes, filter.sortKey, stored) || stored.size() != filter.elementStatus.size())
        return std::nullopt;
    if (filter.sortKey < UnitSortKey::ELEMENT || filter.sortKey > UnitSortKey::ULT_MORPH)
        return std::nullopt;
    for (const auto& [element, selected] : stored) {
        if (!filter.elementStatus.contains(element) || selected > 1)
            return std::nullopt;
        filter.elementStatus[element] = selected != 0;
    }
    return filter;
}

std::string UnitFilter::encode() const
{
    return writeArchive(sortKey, elementStatus);
}

void UnitFilter::toggle(Element element)
{
    // From the default, a tap on Fire leaves only Fire selected, and a second tap leaves nothing.
    // A tap on the entry for all empties the choice if that entry was set, and otherwise restores
    // the default.
    const bool hadAll = std::exchange(elementStatus[kAllElements], false);
    if (element != kAllElements)
        elementStatus[element] = !elementStatus[element];
    else if (!hadAll)
        elementStatus = UnitFilter().elementStatus;
}

void UnitFilter::simplify()
{
    if (showsAllElements())
        elementStatus = UnitFilter().elementStatus;
}

bool UnitFilter::showsAllElements() const
{
    return elementStatus.at(kAllElements) ||
           std::ranges::all_of(kEveryElement, [this](Element element) { return elementStatus.at(element); });
}

bool UnitFilter::showsNoElement() const
{
    return std::ranges::none_of(elementStatus, [](const auto& entry) { return entry.second; });
}

void UnitFilter::applyTo(std::vector<UserUnit>& units) const
{
    if (!showsAllElements()) {
        std::vector<UserUnit> kept;
        // Gathers element by element, and this order stays when the sort key has no comparator, as
        // with `ULT_MORPH`. With nothing selected the list ends up empty.
        for (const Element element : kEveryElement) {
            if (!elementStatus.at(element))
                continue;
            std::ranges::copy_if(units, std::back_inserter(kept), [element](const UserUnit& unit) {
                return unitManager().getUnitInfoByUnitId(unit.unitId).element == element;
            });
        }
        units = std::move(kept);
    }
    if (const auto* order = orderFor(sortKey))
        std::ranges::sort(units, std::cref(*order));
}
