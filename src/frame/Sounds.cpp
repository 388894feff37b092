/*
 * Maps sound ids to file names and gathers the files that belong together for preloading. An
 * effect's number is its row in `kSfxNames`, and `getSfxFile` adds the extension; music tracks
 * have a switch of their own. Groups are either listed effect by effect or given as a first and
 * last id, so the order of `Sfx` decides what a range holds. The enum and the name table must
 * therefore be changed together.
 */
#include "frame/Sounds.h"

#include <array>
#include <initializer_list>

namespace {

/// Indexed by `Sfx`.
constexpr std::array kSfxNames{
    "sfx_button_positive",
    "sfx_button_negative",
    "sfx_button_swipe",
    "sfx_button_navigation_1",
    "sfx_purchase_confirm",
    "sfx_sell_confirm",
    "sfx_aiming",
    "sfx_attack_earth",
    "sfx_attack_fire",
    "sfx_attack_light",
    "sfx_attack_shadow",
    "sfx_attack_water",
    "sfx_boss_appears",
    "sfx_bounce",
    "sfx_component_burst",
    "sfx_component_explosion",
    "sfx_component_laser_1",
    "sfx_component_laser_2",
    "sfx_component_laser_3",
    "sfx_component_seeker",
    "sfx_component_seekerlance",
    "sfx_component_shockwave",
    "sfx_death_animal_1",
    "sfx_death_animal_2",
    "sfx_death_animal_3",
    "sfx_death_female_1",
    "sfx_death_female_2",
    "sfx_death_female_3",
    "sfx_death_female_4",
    "sfx_death_male_1",
    "sfx_death_male_2",
    "sfx_death_male_3",
    "sfx_death_male_4",
    "sfx_death_male_5",
    "sfx_death_other_1",
    "sfx_death_robot_1",
    "sfx_death_robot_2",
    "sfx_death_robot_3",
    "sfx_hit_earth",
    "sfx_hit_fire",
    "sfx_hit_light",
    "sfx_hit_shadow",
    "sfx_hit_water",
    "sfx_loot_crate",
    "sfx_mission_failed",
    "sfx_mission_transition",
    "sfx_mission_victory",
    "sfx_perfect_round",
    "sfx_powerup_aimguide",
    "sfx_powerup_appears",
    "sfx_powerup_attackup",
    "sfx_powerup_collected",
    "sfx_powerup_hyperspeed",
    "sfx_powerup_medpack",
    "sfx_powerup_timewarp",
    "sfx_reward_collected",
    "sfx_superpower_earth",
    "sfx_superpower_fire",
    "sfx_superpower_light",
    "sfx_superpower_shadow",
    "sfx_superpower_water",
    "sfx_teleport_in",
    "sfx_teleport_out",
    "sfx_death_avian_1",
    "sfx_death_avian_2",
    "sfx_death_avian_3",
    "sfx_death_avian_4",
    "sfx_death_celestial_1",
    "sfx_death_celestial_2",
    "sfx_death_celestial_3",
    "sfx_death_cyborg_female_1",
    "sfx_death_cyborg_female_2",
    "sfx_death_cyborg_female_3",
    "sfx_death_cyborg_female_4",
    "sfx_death_cyborg_male_1",
    "sfx_death_cyborg_male_2",
    "sfx_death_cyborg_male_3",
    "sfx_death_cyborg_male_4",
    "sfx_death_mariner_1",
    "sfx_death_mariner_2",
    "sfx_death_mariner_3",
    "sfx_shield_broken",
    "sfx_shield_hit",
    "sfx_turn_enemy",
    "sfx_gyropad_aim",
    "sfx_gyropad_fire",
    "sfx_item_obtain_common",
    "sfx_item_obtain_uncommon",
    "sfx_item_obtain_rare",
    "sfx_item_obtain_high_rare",
    "sfx_item_obtain_super_rare",
    "sfx_item_obtain_epic",
    "sfx_count_up_loop",
    "sfx_crate_appear",
    "sfx_crate_open",
    "sfx_pod_open",
    "sfx_launch_mission",
    "sfx_gacha_normal",
    "sfx_gacha_premium",
    "sfx_gacha_slide_loop",
    "sfx_player_level_up",
    "sfx_enhancement",
    "sfx_enhancement_absorb",
    "sfx_ehnchament_overload",
    "sfx_unit_levelup",
    "sfx_morph",
};
// Fails the build when the table's length no longer fits `Sfx`, provided that `Morph` stays the
// last effect. It compares lengths only: two swapped rows would pass and play each other's sounds.
static_assert(kSfxNames.size() == static_cast<std::size_t>(Sfx::Morph) + 1);

// Keeps the order of the list, and a repeated effect would give a repeated file.
std::vector<std::string> filesOf(std::initializer_list<Sfx> effects)
{
    std::vector<std::string> files;
    for (Sfx effect : effects)
        files.push_back(getSfxFile(effect));
    return files;
}

// Both ends are included. An effect inserted between them in `Sfx` joins the group without a
// change here, and a range whose last id comes before its first is empty.
std::vector<std::string> filesOfRange(Sfx first, Sfx last)
{
    std::vector<std::string> files;
    // Counts in `int` because an enum class has no increment.
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id)
        files.push_back(getSfxFile(static_cast<Sfx>(id)));
    return files;
}

} // namespace

std::string getBgmFile(Bgm track)
{
    // There is no default case, so compilers that check enum switches can point out a track
    // without a file.
    switch (track) {
    case Bgm::Menu:
        return "bgm_menu.mp3";
    case Bgm::MissionNormal:
        return "bgm_mission_normal.mp3";
    case Bgm::MissionBoss:
        return "bgm_mission_boss.mp3";
    case Bgm::MissionBonus:
        return "bgm_mission_bonus.mp3";
    // `None` leaves the switch and gives an empty name, as does a value outside the enum.
    case Bgm::None:
        break;
    }
    return {};
}

std::string getSfxFile(Sfx effect)
{
    // A negative id would turn into a huge index here, so the one comparison below rejects both
    // ends. Id 3 gives "sfx_button_navigation_1.mp3"; an id past the table gives an empty name,
    // which `SoundManager::playSfx` answers with 0.
    const auto index = static_cast<std::size_t>(effect);
    return index < kSfxNames.size() ? std::string(kSfxNames[index]) + ".mp3" : std::string();
}

std::vector<std::string> getSFXFilesForGroup(SoundGroup group)
{
    switch (group) {
    case SoundGroup::Menu:
        return filesOf(
            {Sfx::ButtonNegative, Sfx::ButtonPositive, Sfx::ButtonNavigation, Sfx::PurchaseConfirm, Sfx::SellConfirm});
    case SoundGroup::Battle:
        // Moving either end within `Sfx`, or placing a battle sound after `TeleportOut`, changes
        // what is preloaded.
        return filesOfRange(Sfx::Aiming, Sfx::TeleportOut);
    case SoundGroup::ItemObtain:
        // Covers the six rarities, from common to epic, which must stay next to each other in
        // `Sfx`.
        return filesOfRange(Sfx::ItemObtainCommon, Sfx::ItemObtainEpic);
    case SoundGroup::MissionResult:
        // Four effects: the counting loop, the crate appearing, the crate opening and the pod
        // opening.
        return filesOfRange(Sfx::CountUpLoop, Sfx::PodOpen);
    case SoundGroup::MissionLaunch:
        return filesOf({Sfx::LaunchMission});
    case SoundGroup::Gacha:
        return {getSfxFile(Sfx::GachaNormal), getSfxFile(Sfx::GachaPremium), "sfx_gacha_slide.mp3"};
    case SoundGroup::PlayerLevelUp:
        return filesOf({Sfx::PlayerLevelUp});
    case SoundGroup::Enhancement:
        // Runs through absorb and overload to the unit's level-up, four files in all.
        return filesOfRange(Sfx::Enhancement, Sfx::UnitLevelUp);
    case SoundGroup::Morph:
        // `Enhancement` belongs to this group and to the one above, so its file is listed by both.
        return filesOf({Sfx::Morph, Sfx::Enhancement});
    }
    return {};
}
