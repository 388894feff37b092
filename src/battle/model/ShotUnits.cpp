/*
 * Moves a party unit by one frame of a shot and settles what it runs into. stepUnit is the way in:
 * it moves the unit, clamps it to the arena, and then runs the collision checks in a fixed order,
 * the later ones for the active unit alone. Contact memory keeps one long touch from counting as a
 * new hit in each frame. Pauses work through two numbers that belong together: freezeFrame holds
 * the unit still, and frameLimit_ moves back by the same amount, so that friction does not set in
 * earlier in the motion. Results go into work_, and the events carry the frame number for the
 * replay.
 */
#include "battle/model/Rules.h"
#include "battle/model/ShotSimulation.h"
#include "data/unit/UnitManager.h"
#include "frame/Util.h"

#include <algorithm>
#include <utility>

using namespace eng;
using namespace rules;
using CollisionObjectType = QuestModel::CollisionObjectType;

namespace {

/// How far a unit may sink into a wall.
constexpr float kWallGive = 1.0f;
/// The speed at which a resting ally is nudged away.
constexpr float kNudgeSpeed = 0.5f;
/// A bump combo and a power-up hold the unit still for this long, which does not count toward friction.
constexpr int kPauseFrames = 10;
// Also added to frameLimit_ by catchInGyropad, so the wait on the pad uses up none of the motion
// before friction.
constexpr int kGyropadPauseFrames = 30;
/// Frames of motion after which a gyropad has let go of its unit.
constexpr int kGyropadHoldFrames = 10;

// Moves the centre back so that the circle reaches at most kWallGive past a wall. With radius 20
// and x 15 the left edge is at -5, so x becomes 19 and the edge -1. The direction is left alone;
// bounceOffWalls turns it.
void keepInside(PartyUnitModel& unit, Size arena)
{
    Vec2& posn = unit.posn;
    if (posn.x - unit.radius < -kWallGive) {
        posn.x = unit.radius - kWallGive;
        Util::log("limit left position");
    } else if (posn.x + unit.radius >= arena.width + kWallGive) {
        posn.x = arena.width + kWallGive - unit.radius;
        Util::log("limit right position");
    }

    // Both vertical limits lie kWallDrop below the arena's own edges, so the field keeps its
    // height but is shifted down. The give is added outward at either end.
    constexpr float bottom = -QuestModel::kWallDrop - kWallGive;
    const float top = arena.height - (QuestModel::kWallDrop - kWallGive);
    if (posn.y - unit.radius < bottom) {
        posn.y = unit.radius + bottom;
        Util::log("limit bottom position");
    } else if (posn.y + unit.radius >= top) {
        posn.y = top - unit.radius;
        Util::log("limit top position");
    }
}

/// Keeps the unit's memory of what it touches up to date; true when it has just run into this object.
bool isNewContact(int& contact, int objectID, bool touching)
{
    // The memory is cleared only by the object that it holds. The callers test one object after
    // another against the same slot, and one that is not touched must not wipe out another that
    // still is.
    if (!touching) {
        if (contact == objectID)
            contact = -1;
        return false;
    }
    // The slot takes the new ID and hands back the old one: with -1 in it, object 7 gives true,
    // and in the next frame 7 against 7 gives false.
    return std::exchange(contact, objectID) != objectID;
}

// Units of other launch types keep their direction and travel on through the obstacle. The angle
// is taken from where the unit is now, after this frame's move.
void deflectIfBouncer(PartyUnitModel& unit, Vec2 obstacle)
{
    if (unit.launchType == LaunchType::Bouncer)
        unit.direction = QuestModel::reflectionForRectangle(degreesBetween(unit.posn, obstacle), unit.direction);
}

// Sends an ally straight away from the unit that touched it. A resting ally gets kNudgeSpeed,
// while one that is already moving keeps its speed and just turns.
void nudge(PartyUnitModel& ally, Vec2 from)
{
    if (ally.remainingSpeed <= 0)
        ally.remainingSpeed = kNudgeSpeed;
    // An ally at a wall is not pushed into it.
    if (ally.wallCollided == Wall::None)
        ally.direction = directionAtRadians((ally.posn - from).angle());
    // Comes last because it is built from the speed and direction settled above.
    ally.velocity = ally.direction * ally.remainingSpeed;
}

} // namespace

void ShotSimulation::stepUnit(int index)
{
    PartyUnitModel& unit = work_.partyUnits[index];
    // A frozen unit skips its collisions too. For the active unit this also stops the gyropad's
    // countdown, so that holdingFrame counts frames of motion and not of waiting.
    if (unit.freezeFrame > 0) {
        --unit.freezeFrame;
        return;
    }
    if (unit.remainingSpeed <= 0)
        return;

    // The speed travelled is worked out afresh from remainingSpeed in each frame; remainingSpeed
    // itself is lowered by friction and adjusted by collisions.
    unit.velocity = unit.direction * QuestModel::getSpeedForPartyUnit(unit, unit.remainingSpeed);
    unit.posn += unit.velocity;
    // Has to come before the wall check below, which then sees the clamped position.
    keepInside(unit, model_.size);
    if (frame_ > frameLimit_) {
        const float friction = unitManager().getUnitSpeedConfiguration(unit.launchType).friction;
        unit.remainingSpeed = std::max(0.0f, unit.remainingSpeed - friction);
    }
    // Walls come before enemies because a bounce clears the contacts: an enemy beside the wall can
    // then be struck again in this same frame.
    bounceOffWalls(index);
    collideWithEnemies(index);
    // Allies that were nudged still move, bounce and lose speed, but they collect nothing and
    // strike nothing.
    if (index != work_.activeUnit)
        return;

    collideWithAllies();
    collideWithWeakSpot();
    collectPowerUps();
    collideWithShields();
    rideGyropads();
    unit.remainingSpeed = std::max(0.0f, unit.remainingSpeed);
}

void ShotSimulation::bounceOffWalls(int index)
{
    PartyUnitModel& unit = work_.partyUnits[index];
    const Wall wall = QuestModel::checkWallCollisionDirection(unit.posn, unit.radius, model_.size);
    // The wall is stored in each frame, None included, so the unit must leave a wall before that
    // wall can turn it again. Going from None to Left bounces, Left to Left does not, and Left to
    // Top in a corner does. Without this, the sign flips below would undo themselves while the
    // unit still overlaps the wall.
    if (std::exchange(unit.wallCollided, wall) == wall || wall == Wall::None)
        return;

    if (wall == Wall::Left || wall == Wall::Right)
        unit.direction.x = -unit.direction.x;
    else
        unit.direction.y = -unit.direction.y;
    contacts_[index] = {};
    QuestModel::adjustUnitRemainingSpeed(unit, CollisionObjectType::Wall);
    QuestModel::processEffectsWallCollision(unit.effects);
    queueEvent(work_, frame_, WallCollided{index});
}

// Strikes at most one enemy per frame. Contacts are tracked for allies as well, but only the
// active unit does damage.
void ShotSimulation::collideWithEnemies(int index)
{
    PartyUnitModel& unit = work_.partyUnits[index];
    for (int enemyIndex = 0; enemyIndex < countOf(work_.enemyUnits); ++enemyIndex) {
        const EnemyUnitModel& enemy = work_.enemyUnits[enemyIndex];
        // A dead enemy counts as not touched, which frees the slot if it was held by that enemy.
        const bool struck =
            isNewContact(contacts_[index].enemy, enemy.objectID, isAlive(enemy) && touches(unit, enemy));
        if (!struck || index != work_.activeUnit)
            continue;
        deflectIfBouncer(unit, enemy.posn);
        strikeEnemy(enemyIndex);
        // `enemy` is a reference into work_.enemyUnits and is read again here, so strikeEnemy must
        // not grow or shrink that list.
        QuestModel::adjustUnitRemainingSpeed(unit, enemy.boss ? CollisionObjectType::Boss : CollisionObjectType::Enemy);
        return;
    }
}

void ShotSimulation::collideWithAllies()
{
    const PartyUnitModel& unit = active();
    for (int index = 0; index < QuestModel::kPartySize; ++index) {
        PartyUnitModel& ally = work_.partyUnits[index];
        if (&ally == &unit || !isNewContact(contacts_[work_.activeUnit].ally, ally.objectID, overlap(unit, ally)))
            continue;
        nudge(ally, unit.posn);
        // The nudge comes with each new contact, the combo only while partyCollided is unset and
        // an enemy is still alive.
        if (!ally.partyCollided && anyEnemyAlive(work_))
            bumpCombo(index);
    }
}

void ShotSimulation::bumpCombo(int allyIndex)
{
    PartyUnitModel& unit = active();
    PartyUnitModel& ally = work_.partyUnits[allyIndex];
    // Limit and freeze grow together: bumping two allies in one frame adds 20 to both.
    frameLimit_ += kPauseFrames;
    unit.freezeFrame += kPauseFrames;
    ally.freezeFrame += kPauseFrames;
    ally.partyCollided = true;
    model_.activateSkillParty(work_, frame_, allyIndex);
    QuestModel::processEffectsAllyCollision(unit.effects, ally);
    QuestModel::adjustUnitRemainingSpeed(unit, CollisionObjectType::Party);
    queueEvent(work_, frame_, PartySkillActivated{allyIndex});
}

void ShotSimulation::collideWithWeakSpot()
{
    WeakSpotModel& spot = work_.weakSpot;
    // The spot keeps its own memory, which holds the unit's index and not an object ID. A wall
    // bounce therefore does not reset it, whereas a closed spot does: one that opens under the
    // unit counts as a new contact.
    if (isNewContact(spot.lastCollided, work_.activeUnit, isWeakSpotOpen() && overlap(active(), spot)))
        strikeWeakSpot();
}

void ShotSimulation::collectPowerUps()
{
    for (int index = 0; index < countOf(work_.powerUps); ++index) {
        PowerUpModel& powerUp = work_.powerUps[index];
        // The collected flag takes the place of a contact memory here. The loop goes on after a
        // find, so several power-ups can be taken in one frame, with a pause for each.
        if (powerUp.collected || !overlap(active(), powerUp))
            continue;
        frameLimit_ += kPauseFrames;
        active().freezeFrame += kPauseFrames;
        powerUp.collected = true;
        model_.powerUpEffect(work_, work_.activeUnit, index);
        queueEvent(work_, frame_, PowerUpCollected{index, powerUp.level, work_.activeUnit});
    }
}

void ShotSimulation::collideWithShields()
{
    PartyUnitModel& unit = active();
    for (int index = 0; index < countOf(work_.shields); ++index) {
        const ShieldModel& shield = work_.shields[index];
        // As with enemies, a broken shield reads as not touched, and the first new contact ends
        // the search for this frame.
        if (!isNewContact(contacts_[work_.activeUnit].shield, shield.objectID,
                          isAlive(shield) && touches(unit, shield)))
            continue;
        strikeShield(index);
        deflectIfBouncer(unit, shield.posn);
        QuestModel::adjustUnitRemainingSpeed(unit, CollisionObjectType::Shield);
        return;
    }
}

// Takes a pad from free, through holding, to inactive. If the unit is caught in frame 100, it is
// frozen through frame 130, and the ten frames of motion from 131 to 140 bring holdingFrame to
// zero, when the launch is reported.
void ShotSimulation::rideGyropads()
{
    for (int index = 0; index < countOf(work_.gyropads); ++index) {
        GyropadModel& pad = work_.gyropads[index];
        if (!pad.isActive)
            continue;
        if (pad.holdingFrame <= 0) {
            if (pad.limit > 0 && touches(active(), pad))
                catchInGyropad(index);
        } else if (--pad.holdingFrame == 0) {
            pad.isActive = false;
            --pad.limit;
            // Lets the launched unit hit again whatever it was touching before.
            contacts_[work_.activeUnit] = {};
            queueEvent(work_, frame_, GyropadUnitLaunched{index, work_.activeUnit});
        }
    }
}

// Puts the unit on the pad's centre and gives it the shot's launch speed again, whatever it has
// lost on the way. The pad's angle replaces the direction in which it came.
void ShotSimulation::catchInGyropad(int padIndex)
{
    GyropadModel& pad = work_.gyropads[padIndex];
    PartyUnitModel& unit = active();
    pad.holdingFrame = kGyropadHoldFrames;
    frameLimit_ += kGyropadPauseFrames;
    unit.freezeFrame = kGyropadPauseFrames;
    unit.posn = pad.posn;
    unit.speed = truncated(launchSpeed_);
    // Set after unit.speed, since the unit itself is an argument of this calculation.
    unit.remainingSpeed = QuestModel::getSpeedForPartyUnit(unit, launchSpeed_);
    unit.direction = directionAt(static_cast<float>(pad.angle));
    unit.velocity = unit.direction * unit.remainingSpeed;
    queueEvent(work_, frame_, GyropadUnitCollided{padIndex, work_.activeUnit});
}
