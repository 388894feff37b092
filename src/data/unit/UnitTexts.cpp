#include "data/unit/UnitManager.h"

#include "engine/core/Text.h"
#include "frame/Util.h"

#include <span>

namespace {

// Each table starts at the value 1.
using Names = std::span<const char* const>;

constexpr const char* ELEMENT_NAMES[] = {"Fire", "Water", "Earth", "Light", "Shadow"};
constexpr const char* LAUNCH_TYPE_NAMES[] = {"Bouncer", "Lancer"};
constexpr const char* SPECIALTY_NAMES[] = {"SPEED", "POWER", "COMBO", "BALANCED"};
constexpr const char* GROUP_NAMES[] = {"Alien",  "Amp",   "Avian",   "Beast",  "Celestrial",
                                       "Cyborg", "Human", "Machine", "Mariner"};
constexpr const char* RARITY_LABELS[] = {"Common",     "Uncommon",  "Rare",     "High Rare",
                                         "Super Rare", "Epic Rare", "Legendary"};
constexpr const char* SHORT_RARITY_LABELS[] = {"(C)", "(UC)", "(R)", "(HR)", "(SR)", "(ER)", "(L)"};

constexpr int SPEED_SCALE = 100;

/// Empty for a value outside the table.
std::string nameOf(Names names, auto value)
{
    const int number = static_cast<int>(value);
    return number >= 1 && number <= std::ssize(names) ? names[number - 1] : "";
}

std::string localizedNameOf(Names names, auto value)
{
    const std::string name = nameOf(names, value);
    return name.empty() ? name : Util::LS(name);
}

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
    return nameOf(ELEMENT_NAMES, element);
}

std::string UnitManager::getLaunchTypeStr(LaunchType launchType)
{
    return nameOf(LAUNCH_TYPE_NAMES, launchType);
}

std::string UnitManager::getSpecialtyStr(Specialty specialty)
{
    return localizedNameOf(SPECIALTY_NAMES, specialty);
}

std::string UnitManager::getGroupStr(Group group)
{
    return localizedNameOf(GROUP_NAMES, group);
}

std::string UnitManager::getRarityStr(int rarity)
{
    return rarityLabel(RARITY_LABELS, rarity);
}

std::string UnitManager::getRarityShortStr(int rarity)
{
    return rarityLabel(SHORT_RARITY_LABELS, rarity);
}

std::string UnitManager::getAbilityStr(int skillId) const
{
    const SkillData skill = getSkillDataById(skillId);
    return skill.id > 0 ? skill.name : Util::LS("NO SKILL");
}

std::string UnitManager::getStatDisplayStr(StatType statType, int value)
{
    switch (statType) {
    case StatType::Hp:
    case StatType::Attack:
        return std::to_string(value);
    case StatType::Speed:
        return eng::format("%d.%02d", value / SPEED_SCALE, value % SPEED_SCALE);
    default:
        return {};
    }
}
