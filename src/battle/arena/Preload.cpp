/*
 * Gathers the files that a battle's effects use into one list and loads them with a single call.
 * Two fixed tables give the movies and particles that do not depend on the stage, a third gives
 * stems that are completed for each element, and the stage adds its floor picture. Sounds go a
 * separate way, through the sound manager. The tables repeat paths that the effects' own code also
 * spells out, so the two have to be kept in step.
 */
#include "battle/arena/Preload.h"

#include "data/unit/Element.h"
#include "engine/media/PreloadList.h"
#include "frame/SoundManager.h"

using namespace eng;

namespace {

// Each path is spelled as the playing code spells it: ArenaScenery plays the two wall teleports,
// HitCounter text_hits, and LootGame the coin and the loot explosion. A movie renamed there has to
// be renamed here too, or the battle preloads the old path. tap_tutorial_loot and
// loot_tap_tutorial are two separate entries in spite of their similar names; LootGame's hint is
// the first.
constexpr const char* kMovies[] = {"attacks/explosion/explosion.lwf",
                                   "backlight_ally/backlight_ally.lwf",
                                   "backlight_idle/backlight_idle.lwf",
                                   "backlight_selected/backlight_selected.lwf",
                                   "boss_attack/boss_attack.lwf",
                                   "boss_death/boss_death.lwf",
                                   "boss_intro/boss_intro.lwf",
                                   "bounce/bounce.lwf",
                                   "bouncer_hit/bouncer_hit.lwf",
                                   "coin/coin.lwf",
                                   "critical_hit/critical_hit.lwf",
                                   "direct_hit/direct_hit.lwf",
                                   "lancer_hit/lancer_hit.lwf",
                                   "launch/launch.lwf",
                                   "loot_explosion/loot_explosion.lwf",
                                   "mission_launch_teleport/mission_launch_teleport.lwf",
                                   "powerups/aimguide01/aimguide01.lwf",
                                   "powerups/aimguide02/aimguide02.lwf",
                                   "powerups/attackup01/attackup01.lwf",
                                   "powerups/medpack01/medpack01.lwf",
                                   "powerups/medpack02/medpack02.lwf",
                                   "powerups/medpack03/medpack03.lwf",
                                   "powerups/speedboost01/speedboost01.lwf",
                                   "powerups/time01/time01.lwf",
                                   "powerups/time02/time02.lwf",
                                   "reward_drop/reward_drop.lwf",
                                   "superpower/superpower.lwf",
                                   "tap/tap.lwf",
                                   "tap_tutorial_loot/tap_tutorial_loot.lwf",
                                   "target/target.lwf",
                                   "teleport/teleport.lwf",
                                   "wall_teleport_in/wall_teleport_in.lwf",
                                   "wall_teleport_out/wall_teleport_out.lwf",
                                   "superpower_indicator_idle/superpower_indicator_idle.lwf",
                                   "superpower_indicator_start/superpower_indicator_start.lwf",
                                   "loot_tap_tutorial/loot_tap_tutorial.lwf",
                                   "text/text_ally_turn/text_ally_turn.lwf",
                                   "text/text_boss_is_fleeing/text_boss_is_fleeing.lwf",
                                   "text/text_enemy_turn/text_enemy_turn.lwf",
                                   "text/text_hits/text_hits.lwf",
                                   "text/text_mission_start/text_mission_start.lwf",
                                   "text/text_perfect/text_perfect.lwf",
                                   "text/text_squad_down/text_squad_down.lwf",
                                   "text/text_superpower/text_superpower.lwf",
                                   "text/text_victory/text_victory.lwf",
                                   "text/text_your_turn/text_your_turn.lwf"};

// Particle files are listed apart from the movies they accompany: the loot explosion has its movie
// in the table above, and its smoke puff and ring here. The files from launch_earth to
// launch_light end in a word instead of an element's number, so the loop over the elements cannot
// build their names and each needs its own entry.
constexpr const char* kParticles[] = {"enemy-death.plist",
                                      "smoke.plist",
                                      "launch_particles/launch_earth.plist",
                                      "launch_particles/launch_fire.plist",
                                      "launch_particles/launch_water.plist",
                                      "launch_particles/launch_shadow.plist",
                                      "launch_particles/launch_light.plist",
                                      "flare.plist",
                                      "mission_launch_teleport/mission_launch_particles.plist",
                                      "powerup_particles/medpack.plist",
                                      "powerup_particles/time.plist",
                                      "powerup_particles/aimguide.plist",
                                      "powerup_particles_collection/medpack.plist",
                                      "powerup_particles_collection/speedboost.plist",
                                      "powerup_particles_collection/time.plist",
                                      "powerup_particles_collection/attackup.plist",
                                      "powerup_particles_collection/aimguide.plist",
                                      "continue.plist",
                                      "text/text_victory/first_particles.plist",
                                      "text/text_victory/fireworks.plist",
                                      "launch_particles/loot_particles.plist",
                                      "loot_explosion/smoke_puff.plist",
                                      "loot_explosion/smoke_ring.plist",
                                      "laser_charge.plist",
                                      "laser_emitter.plist",
                                      "shockwave-circles.plist",
                                      "shockwave-globs.plist",
                                      "explosion/smoke_puffs.plist",
                                      "explosion/smoke_ring_01.plist",
                                      "explosion/smoke_ring_02.plist"};

/// Each is followed by an element's number.
constexpr const char* kElementParticles[] = {"superpower_particles/superpower_", "superpower/superpower_burst_",
                                             "seeker-", "seeker-lance-", "common/backlights/backlight_"};

} // namespace

void preload(const QuestStageData& stage)
{
    SoundManager::getInstance()->preloadSound(SoundGroup::Battle);

    // The fields are named in the order in which PreloadList declares them, as C++ requires.
    // Taking both ends of each array means that a new entry needs no count to be changed. The
    // floor picture is the only entry that depends on the stage.
    PreloadList list{.pictures = {stage.imgBg},
                     .movies = {std::begin(kMovies), std::end(kMovies)},
                     .particles = {std::begin(kParticles), std::end(kParticles)}};
    // Joins each stem with each element: superpower/superpower_burst_ and element 1 give
    // superpower/superpower_burst_1.plist, the same name that SuperPowerCutIn builds when it plays
    // the burst. A new stem therefore asks for one file per element in kEveryElement, and a new
    // element for one file per stem.
    for (const char* stem : kElementParticles)
        for (const Element element : kEveryElement)
            list.particles.push_back(stem + std::to_string(static_cast<int>(element)) + ".plist");
    // Comes last, because the loop above is still adding to the list.
    list.load();
}
