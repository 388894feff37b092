/*
 * Turns a unit's skill components into projectiles, effects and queued events. The four public
 * variants only pick the component list, and all of them end in `activateSkill`. Everything is
 * written to the `work` state handed in and never to the model's own state, so a simulation can
 * run ahead of what is displayed. Indices are used unchecked and must be valid for that state.
 */
#include "battle/model/Effects.h"
#include "battle/model/Projectiles.h"
#include "battle/model/QuestModel.h"
#include "battle/model/Rules.h"

#include <algorithm>
#include <utility>

using namespace rules;

namespace {

constexpr int kBossWindUpFrames = 75;

template <class Owner>
void fireProjectiles(QuestState& work, const SkillComponent& component, const Owner& owner, int index, bool enemy,
                     int windUpFrames)
{
    for (ProjectileModel& shot :
         getProjectilesForComponent(component.type, component.level, component.modifier, owner.posn, enemy, work)) {
        shot.ownerIndex = index;
        shot.isEnemy = enemy;
        // The same number goes into the `ComponentActivated` event and later into
        // `ProjectileAbsorbed`, which ties a shot to the component that fired it.
        shot.componentTag = work.componentsActivated;
        shot.element = owner.element;
        // The wind-up is kept as a negative duration: -75 for a boss's shots and 0 for all others.
        shot.duration = -windUpFrames;
        // `stepProjectile` appends a position for each frame the shot moves, so the room is set
        // aside once.
        shot.path.reserve(shot.maxDuration + 1);
        work.projectiles.push_back(std::move(shot));
    }
}

void giveEffect(QuestState& work, const SkillComponent& component, int frame, int index, int maxHp)
{
    // Components without an effect of their own only fire projectiles.
    const EffectType type = effectTypeForComponentType(component.type);
    if (type == EffectType::None)
        return;
    PartyUnitModel& unit = work.partyUnits[index];
    unit.effects.push_back({type, component.modifier, 1, component.level});
    queueEvent(work, frame, EffectAdded{index, Effect{.type = type}});

    if (type == EffectType::SwitchLaunchType) {
        // This toggles, so a second activation undoes the first.
        unit.launchType = unit.launchType == LaunchType::Bouncer ? LaunchType::Lancer : LaunchType::Bouncer;
    } else if (type == EffectType::Heal) {
        // With `maxHp` 1000 and a modifier of 0.25 the heal is 250. At 900 health the party ends
        // at 1000, while the event still carries 250.
        const int heal = truncated(static_cast<float>(maxHp) * component.modifier);
        work.hp = std::min(reduced(work.hp, -heal), maxHp);
        queueEvent(work, frame, PartyHealed{heal});
    }
}

} // namespace

void QuestModel::activateSkill(QuestState& work, const std::vector<SkillComponent>& components, int frame, int index,
                               bool enemy) const
{
    for (const SkillComponent& component : components) {
        // Enemies only fire; effects and healing are given to party units alone.
        if (enemy) {
            const EnemyUnitModel& owner = work.enemyUnits[index];
            fireProjectiles(work, component, owner, index, true, owner.boss ? kBossWindUpFrames : 0);
        } else {
            fireProjectiles(work, component, work.partyUnits[index], index, false, 0);
            giveEffect(work, component, frame, index, maxHp);
        }
        queueEvent(work, frame,
                   ComponentActivated{component.type, component.level, work.componentsActivated, index, enemy});
        // Raised only after the shots and the event have taken the number, so that both carry the
        // same one.
        ++work.componentsActivated;
    }
}

void QuestModel::activateSkillParty(QuestState& work, int frame, int index) const
{
    activateSkill(work, work.partyUnits[index].power, frame, index, false);
}

void QuestModel::activateSkillAbility(QuestState& work, int frame, int index) const
{
    activateSkill(work, work.partyUnits[index].ability, frame, index, false);
}

void QuestModel::activateSkillSuperPower(QuestState& work, int frame, int index) const
{
    activateSkill(work, work.partyUnits[index].superPower, frame, index, false);
}

void QuestModel::activateSkillEnemy(QuestState& work, int frame, int enemyIndex, int attackIndex) const
{
    activateSkill(work, work.enemyUnits[enemyIndex].powers[attackIndex], frame, enemyIndex, true);
}
