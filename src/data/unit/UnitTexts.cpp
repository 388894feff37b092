/*
 * Turns the numbers that describe a unit into text for display. The tables are indexed by enum
 * value or rarity through nameOf, and some names then pass through Util::LS for translation.
 * Unknown values give an empty string, except for rarities, which fall back to Common.
 */
#include "data/unit/UnitManager.h"

#include "engine/core/Text.h"
#include "frame/Util.h"

#include <span>

namespace {

// Each table starts at the value 1.
using Names = std::span<const char* const>;

// The position is the meaning in this table and the ones below: a name must stand at its enum
// number minus one, so inserting one in the middle shifts all that follow.
constexpr const char* kElementNames[] = {"Fire", "Water", "Earth", "Light", "Shadow"};
constexpr const char* kLaunchTypeNames[] = {"Bouncer", "Lancer"};
constexpr const char* kSpecialtyNames[] = {"SPEED", "POWER", "COMBO", "BALANCED"};
constexpr const char* kGroupNames[] = {"Alien",  "Amp",   "Avian",   "Beast",  "Celestrial",
                                       "Cyborg", "Human", "Machine", "Mariner"};
constexpr const char* kRarityLabels[] = {"Common",     "Uncommon",  "Rare",     "High Rare",
                                         "Super Rare", "Epic Rare", "Legendary"};
constexpr const char* kShortRarityLabels[] = {"(C)", "(UC)", "(R)", "(HR)", "(SR)", "(ER)", "(L)"};

constexpr int kSpeedScale = 100;

/// Empty for a value outside the table.
std::string nameOf(Names names, auto value)
{
    const int number = static_cast<int>(value);
    // Value 2 reads index 1, so element 2 is "Water". Zero, which stands for None, and numbers
    // past the end give an empty string.
    return number >= 1 && number <= std::ssize(names) ? names[number - 1] : "";
}

std::string localizedNameOf(Names names, auto value)
{
    const std::string name = nameOf(names, value);
    // An empty name is returned as it is, so that no translation is looked up for it.
    return name.empty() ? name : Util::LS(name);
}

// A rarity of 8 is logged and then shown with the Common entry of the same table, so the short
// labels fall back to a short one.
std::string rarityLabel(Names labels, int rarity)
{
    if (std::string label = nameOf(labels, rarity); !label.empty())
        return label;
    Util::log("Unknow rarity: " + std::to_string(rarity));
    return localizedNameOf(labels, Rarity::Common);
}

} // namespace

std::string UnitManager::getElementStr(Element element)
{
    return nameOf(kElementNames, element);
}

std::string UnitManager::getLaunchTypeStr(LaunchType launchType)
{
    return nameOf(kLaunchTypeNames, launchType);
}

std::string UnitManager::getSpecialtyStr(Specialty specialty)
{
    return localizedNameOf(kSpecialtyNames, specialty);
}

std::string UnitManager::getGroupStr(Group group)
{
    return localizedNameOf(kGroupNames, group);
}

std::string UnitManager::getRarityStr(int rarity)
{
    return rarityLabel(kRarityLabels, rarity);
}

std::string UnitManager::getRarityShortStr(int rarity)
{
    return rarityLabel(kShortRarityLabels, rarity);
}

std::string UnitManager::getAbilityStr(int skillId) const
{
    const SkillData skill = getSkillDataById(skillId);
    // A skill whose id is not positive counts as no skill.
    return skill.id > 0 ? skill.name : Util::LS("NO SKILL");
}

std::string UnitManager::getStatDisplayStr(StatType statType, int value)
{
    switch (statType) {
    case StatType::Hp:
    case StatType::Attack:
        return std::to_string(value);
    case StatType::Speed:
        // Speeds are in hundredths: 1205 becomes "12.05", and the %02d keeps the zero.
        return eng::format("%d.%02d", value / kSpeedScale, value % kSpeedScale);
    default:
        return {};
    }
}
