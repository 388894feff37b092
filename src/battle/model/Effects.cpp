/*
 * Translates skill components into effects through a fixed table, and searches a unit's effects by
 * type. Both are plain linear searches without any state.
 */
#include "battle/model/Effects.h"

#include <algorithm>
#include <utility>

namespace {

// Components that are missing here, such as `Laser` or `Explosion`, give `None`. `GrantInvincible`
// maps to the effect of the same name, which is not the `Invincible` that the enemy turn tests
// for.
constexpr std::pair<ComponentType, EffectType> kEffects[] = {
    {ComponentType::FirstHit, EffectType::FirstHit},
    {ComponentType::InstantKill, EffectType::InstantKill},
    {ComponentType::CelestrialSlayer, EffectType::CelestrialSlayer},
    {ComponentType::HumanSlayer, EffectType::HumanSlayer},
    {ComponentType::CyborgSlayer, EffectType::CyborgSlayer},
    {ComponentType::AlienSlayer, EffectType::AlienSlayer},
    {ComponentType::MachineSlayer, EffectType::MachineSlayer},
    {ComponentType::BeastSlayer, EffectType::BeastSlayer},
    {ComponentType::AvianSlayer, EffectType::AvianSlayer},
    {ComponentType::MarinerSlayer, EffectType::MarinerSlayer},
    {ComponentType::ShieldBreaker, EffectType::ShieldBreaker},
    {ComponentType::AttackUp, EffectType::AttackUp},
    {ComponentType::SpeedUp, EffectType::SpeedUp},
    {ComponentType::AttackUpOnBump, EffectType::AttackUpOnBump},
    {ComponentType::AttackUpOnWall, EffectType::AttackUpOnWall},
    {ComponentType::SpeedUpOnBump, EffectType::SpeedUpOnBump},
    {ComponentType::SpeedUpOnWall, EffectType::SpeedUpOnWall},
    {ComponentType::GrantAttackUp, EffectType::GrantAttackUp},
    {ComponentType::GrantSpeedUp, EffectType::GrantSpeedUp},
    {ComponentType::WeakSpotDamageUp, EffectType::WeakSpotDamageUp},
    {ComponentType::GrantInvincible, EffectType::GrantInvincible},
    {ComponentType::InflictStun, EffectType::InflictStun},
    {ComponentType::SwitchLaunchType, EffectType::SwitchLaunchType},
    {ComponentType::Heal, EffectType::Heal},
};

} // namespace

// The first matching row wins, so a second row for the same component would have no effect.
EffectType effectTypeForComponentType(ComponentType type)
{
    for (const auto& [component, effect] : kEffects)
        if (component == type)
            return effect;
    return EffectType::None;
}

// Compares the type alone and ignores whatever else the effect holds. An empty list gives false.
bool hasEffect(const std::vector<Effect>& effects, EffectType type)
{
    return std::ranges::find(effects, type, &Effect::type) != effects.end();
}
