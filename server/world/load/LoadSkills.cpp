/*
 * Reads the skills into world.skills, each with at least one part. readPart turns the word of a
 * part into its component number and limits its level by the kind of component. Units refer to
 * skills by id, so this has to run before loadUnits.
 */
#include "server/world/load/Loader.h"

#include <array>

namespace server {
namespace {

// The battle's component types, from 1. The first six fire projectiles; the rest are effects.
const Field::Words kPartWords{"laser",          "shockwave",     "bullet",        "homing",         "lance",
                              "explosion",      "first-hit",     "execute",       "slay-celestial", "slay-human",
                              "slay-cyborg",    "slay-alien",    "slay-machine",  "slay-beast",     "slay-avian",
                              "slay-mariner",   "slay-shield",   "attack",        "speed",          "attack-on-bump",
                              "attack-on-wall", "speed-on-bump", "speed-on-wall", "ally-attack",    "ally-speed",
                              "weak-spot",      "ally-guard",    "stun",          "switch-launch",  "heal"};

/// A projectile of a higher level has no pattern, and would fire nothing.
constexpr std::array kProjectileLevels{3, 2, 1, 4, 1, 3};
// One limit for every effect, that is, for each word after the first six.
constexpr int kEffectLevels = 2;

SkillPart readPart(const Field& part)
{
    const int type = part.at(0).word(kPartWords);
    // Types count from 1 and the array from 0. "homing" is type 4, so index 3 allows levels up to
    // 4. "first-hit" is type 7, and its index 6 lies past the array, so the limit for effects
    // applies.
    const auto index = static_cast<std::size_t>(type - 1);
    const int levels = index < kProjectileLevels.size() ? kProjectileLevels[index] : kEffectLevels;
    return {type, part.at(1).integer(1, levels), part.at(2).integer()};
}

} // namespace

void loadSkills(Loader& loader, const Field& skills)
{
    for (const Field& row : skills["skills"].list(1)) {
        Skill skill{row["id"].integer(), row["name"].text(), row["text"].text(), row["icon"].textOr(), {}};
        for (const Field& part : row["parts"].list(1))
            skill.parts.push_back(readPart(part));
        row.addTo(loader.world.skills, std::move(skill));
    }
}

} // namespace server
