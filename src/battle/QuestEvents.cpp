/*
 * Shows what the computed shot contains: events reach onNotify, which hands each to a handler that
 * moves nodes, plays sounds and changes the displayed HP. Nodes are found by the index in the
 * event, and node lists may be shorter than the state's, so most lookups tolerate a missing node.
 * Skill animations started here are advanced by the replay, which holds the turn until they
 * finish. Once the final boss is down, further hits on enemies and shields are no longer shown.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/arena/HitCounter.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/model/StateChecks.h"
#include "battle/nodes/EnemyUnit.h"
#include "battle/nodes/Gyropad.h"
#include "battle/nodes/PartyUnit.h"
#include "battle/nodes/PowerUp.h"
#include "battle/nodes/Shield.h"
#include "battle/nodes/UnitLooks.h"
#include "battle/skills/SkillComponentAnim.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"

#include <algorithm>
#include <iterator>

using namespace eng;

namespace {

/// By `PowerUpType`.
constexpr Sfx kPowerUpSounds[] = {Sfx::PowerUpMedpack, Sfx::PowerUpHyperspeed, Sfx::PowerUpTimeWarp,
                                  Sfx::PowerUpAimGuide, Sfx::PowerUpAttackUp};

/// Null beyond the list: another player's state may hold things that this screen has not shown.
template <class T>
T* nodeAt(const std::vector<Ref<T>>& nodes, int index)
{
    // The signed size lets a negative index compare correctly and end up as null.
    return index >= 0 && index < std::ssize(nodes) ? nodes[index].get() : nullptr;
}

} // namespace

void Quest::onNotify(GameEvent event)
{
    // Must come first: the party cases below index partyNodes_ directly, without a check of their
    // own.
    if (!isEventInRange(event, model_.state))
        return;

    // The event type decides which member of the data is read, so each case must touch its own
    // member alone.
    const GameEventData& data = event.data;
    switch (event.eventType) {
    case GameEventType::EnemyDamaged:
        return showEnemyHit(data.enemyDamaged);
    case GameEventType::WallCollided:
        return partyNodes_[data.wallCollided.partyIndex]->wallBounce();
    case GameEventType::PartySkillActivated:
        partyNodes_[data.partySkillActivated.partyIndex]->doPower();
        showTutorial(QuestTutorialStep::BumpCombos);
        return;
    case GameEventType::PartyDamaged:
        return showPartyHit(data.partyDamaged);
    case GameEventType::PartyHealed:
        return heal(data.partyHealed.heal);
    case GameEventType::EffectAdded:
        return partyNodes_[data.effectAdded.partyIndex]->addEffectIcon(data.effectAdded.effect);
    case GameEventType::PowerUpSpawned: {
        const PowerUpSpawned& spawned = data.powerUpSpawned;
        return spawnPowerUp(spawned.type, spawned.level, {spawned.x, spawned.y});
    }
    case GameEventType::PowerUpLevelUp:
        // The index counts power-ups in the order they were spawned on this screen.
        if (PowerUp* node = nodeAt(powerUpNodes_, data.powerUpLevelUp.powerUpIndex))
            node->upgrade(data.powerUpLevelUp.level);
        return;
    case GameEventType::PowerUpCollected:
        return showCollection(data.powerUpCollected);
    case GameEventType::ComponentActivated:
        return showComponent(data.componentActivated);
    case GameEventType::ProjectileAbsorbed: {
        const ProjectileAbsorbed& burst = data.projectileAbsorbed;
        return projectileAbsorbed(burst.componentTag, burst.projectileIndex, burst.element, {burst.x, burst.y});
    }
    case GameEventType::SuperPowerTurnsChanged:
        return showCountdowns(false);
    case GameEventType::ShieldDamaged:
        return showShieldHit(data.shieldDamaged);
    case GameEventType::GyropadUnitCollided:
        return playSound(Sfx::GyropadAim);
    case GameEventType::GyropadUnitLaunched:
        // The sound plays even when this screen has no such pad.
        if (Gyropad* node = nodeAt(gyropadNodes_, data.gyropadUnitLaunched.padId))
            node->setActive(false);
        return playSound(Sfx::GyropadFire);
    }
}

void Quest::showEnemyHit(const EnemyDamaged& hit)
{
    EnemyUnit* node = nodeAt(enemyNodes_, hit.enemyIndex);
    // After the final blow the remaining hits of the shot are dropped whole: no damage number, no
    // combo count and no sound.
    if (finalBossDown_ || !node)
        return;
    Util::log("**** actual enemy's damage  : " + std::to_string(hit.damage) +
              " party index :" + std::to_string(hit.partyIndex));
    if (hit.hitCounter > 1)
        Util::log("**** multiple damages are merged into one");
    node->partyUnitCollision(hit.damage, hit.hp, hit.final, hit.critical, hit.weakspot);

    const EnemyUnitModel& enemy = model_.state.enemyUnits[hit.enemyIndex];
    // Both tests on the blow are needed: hp comes from the state, which covers the whole replay,
    // while the final flag belongs to this one hit.
    if (enemy.bossType == BossType::Boss && isFinalRound() && enemy.hp <= 0 && hit.final) {
        // Set after this hit has passed the check above, so the final blow itself is still counted
        // and heard.
        finalBossDown_ = true;
        if (tutorialBattle_)
            showTutorial(QuestTutorialStep::LootCrates);
    }

    incrementHits(hit.hitCounter, hit.damage, hit.critical || hit.weakspot);
    // A projectile does its damage away from the unit that sent it, so that unit does not react as
    // if it had bumped into the enemy.
    if (!hit.projectile)
        partyNodes_[hit.partyIndex]->enemyCollision();
    if (hit.critical)
        criticalHit(hit.enemyIndex);
    playHitSfx(model_.state.partyUnits[hit.partyIndex].element);
}

void Quest::showShieldHit(const ShieldDamaged& hit)
{
    Shield* node = nodeAt(shieldNodes_, hit.shieldIndex);
    if (finalBossDown_ || !node)
        return;
    Util::log("**** actual shield's damage  : " + std::to_string(hit.damage));
    node->partyUnitCollision(hit.damage, hit.hp);
    // Shield hits add to the same counter as enemy hits, but are never highlighted.
    incrementHits(hit.hitCounter, hit.damage, false);
    if (!hit.projectile)
        partyNodes_[hit.partyIndex]->enemyCollision();
    playHitSfx(model_.state.partyUnits[hit.partyIndex].element);
}

void Quest::showPartyHit(const PartyDamaged& hit)
{
    Util::log("**** actual party's damage  : " + std::to_string(hit.damage));
    damaged(hit.partyIndex, hit.damage);
    // Each hit uses up one queued element for its sound. A hit that finds the queue empty still
    // shows its damage, silently.
    if (!comingHits_.empty()) {
        playHitSfx(comingHits_.front());
        comingHits_.pop_front();
    }
}

void Quest::showCollection(const PowerUpCollected& collection)
{
    PowerUp* node = nodeAt(powerUpNodes_, collection.powerUpIndex);
    if (!node)
        return;
    node->collected(collection.level);
    playSound(Sfx::PowerUpCollected);
    // The unsigned cast turns a negative type into a huge one, so a single comparison keeps the
    // lookup within the table. A type without an entry gets just the general sound. The second
    // sound follows half a second later and captures the type by value, so it does not need the
    // node by then.
    if (const auto type = static_cast<std::size_t>(node->getType()); type < std::size(kPowerUpSounds))
        after(0.5f, [type] { playSound(kPowerUpSounds[type]); });
}

void Quest::showComponent(const ComponentActivated& component)
{
    // Party components have no attacker node and start at once, as does an enemy whose attack
    // reports no wind-up.
    EnemyUnit* attacker = component.enemy ? nodeAt(enemyNodes_, component.unitIndex) : nullptr;
    // The component is copied into the delayed call, because the reference may no longer be valid
    // when the wind-up ends.
    if (const float windUp = attacker ? attacker->attack() : 0; windUp > 0)
        after(windUp, [this, component] { startSkillAnimation(component); });
    else
        startSkillAnimation(component);
}

void Quest::startSkillAnimation(const ComponentActivated& component)
{
    std::vector<ProjectileModel> projectiles;
    // The state lists the projectiles of all components together; the tag picks out those of this
    // one. They are copied, so the animation owns its own set.
    std::ranges::copy_if(model_.state.projectiles, std::back_inserter(projectiles),
                         [&](const ProjectileModel& one) { return one.componentTag == component.componentTag; });
    auto animation = std::make_unique<SkillComponentAnim>(component.type, component.level, std::move(projectiles));
    for (Node* node : animation->getNodes())
        arena_->addChild(node, ArenaZ::Skill);
    // From here replay advances the animation and drops it when its update returns false.
    skillAnimations_.push_back(std::move(animation));
}

void Quest::damaged(int partyIndex, int damage)
{
    partyNodes_[partyIndex]->damaged();
    UnitLooks::showDamageNumber(partyNodes_[partyIndex], damage);
    // Works from the HP on display, not from the state, so the bar follows the replay hit by hit.
    // The floor is zero: 30 HP less 45 damage shows 0.
    hud_->updateHP(std::max(0.f, static_cast<float>(hud_->getHP()) - static_cast<float>(damage)), false);
}

void Quest::heal(int amount)
{
    // Capped at the party's maximum: with 90 of 100 HP, a heal of 25 shows 100.
    const float healed = static_cast<float>(hud_->getHP()) + static_cast<float>(amount);
    hud_->updateHP(std::min(healed, static_cast<float>(model_.maxHp)), true);
}

void Quest::incrementHits(int hits, int damage, bool highlight)
{
    hitCounter_->count(hits, damage, highlight);
}

void Quest::hideHits()
{
    hitCounter_->reset();
}

void Quest::criticalHit(int /*enemyIndex*/)
{
    Util::log("CRITICAL HIT!\n");
}

void Quest::playHitSfx(Element element)
{
    UnitLooks::playHitSound(element);
}

void Quest::spawnPowerUp(PowerUpType type, int level, Vec2 position)
{
    auto* node = arena_->add(PowerUp::create(type, level), Anchor::Middle, position, ArenaZ::PowerUp);
    // These two point somewhere, and should point into the arena.
    const bool pointed = type == PowerUpType::SpeedBoost || type == PowerUpType::AttackUp;
    // In an arena 640 wide, one of these at x = 400 lies beyond the middle at 320 and is mirrored.
    if (pointed && position.x > arena_->getContentSize().width / 2)
        node->setScaleX(-1);
    // Appending keeps the list in spawn order, which the level-up and collection events rely on
    // for their indices.
    powerUpNodes_.emplace_back(node);
    playSound(Sfx::PowerUpAppears);
    showTutorial(QuestTutorialStep::PickUps);
}
