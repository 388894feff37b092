/*
 * Holds the table of starters and looks them up by element. In `beats`, Fire beats Earth, Earth
 * beats Water and Water beats Fire, while Shadow and Light beat each other.
 */
#include "units/leader/Starters.h"

#include <algorithm>

// clang-format off
const std::array<Starter, 5> kStarters{{
    {Element::Fire, 110, "Dededazez", "leader_fire.png", "shine_red.png", "leader_evolve_fire.png",
     {0.5f, 0.71f}, Element::Earth, "Fire", {255, 70, 45}},
    {Element::Water, 114, "Zevuzevid", "leader_water.png", "shine_blue.png", "leader_evolve_water.png",
     {0.22f, 0.57f}, Element::Fire, "Water", {59, 211, 255}},
    {Element::Earth, 118, "Zovivu", "leader_earth.png", "shine_green.png", "leader_evolve_earth.png",
     {0.77f, 0.57f}, Element::Water, "Earth", {88, 224, 91}},
    {Element::Shadow, 126, "Zudeva", "leader_shadow.png", "shine_blue_dark.png", "leader_evolve_shadow.png",
     {0.35f, 0.39f}, Element::Light, "Shadow", {160, 103, 255}},
    {Element::Light, 122, "Sele", "leader_light.png", "shine_yellow.png", "leader_evolve_light.png",
     {0.65f, 0.39f}, Element::Shadow, "Light", {216, 203, 96}},
}};
// clang-format on

const Starter& starterOf(Element element)
{
    // The fallback is the first entry, so Fire has to stay at the front of the table. A caller
    // that must notice a miss compares the returned element with its own.
    const auto starter = std::ranges::find(kStarters, element, &Starter::element);
    return starter == kStarters.end() ? kStarters.front() : *starter;
}
