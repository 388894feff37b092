/*
 * Plays a whole shot through in advance, frame by frame, on a copy of the model's state, and
 * returns the state it ends in. The constructor clears what the last shot left, `launch` sets the
 * active unit moving, `stepFrame` advances units and then projectiles, and `finish` settles what
 * depends on the complete shot. Paths and events are recorded along the way, the events under the
 * frame in which they occur.
 */
#include "battle/model/ShotSimulation.h"

#include "battle/model/Effects.h"
#include "battle/model/Rules.h"

#include <utility>

using namespace rules;

namespace {

constexpr int kFramesWithoutFriction = 60;

} // namespace

QuestState ShotSimulation::run(const QuestModel& model, int aim, bool superPower)
{
    ShotSimulation shot(model);
    shot.launch(aim, superPower);
    while (shot.stepFrame()) {
        // A shot that never comes to rest is cut off at this limit, and its units are halted so
        // that none ends with speed left.
        if (shot.frame_ == QuestModel::kMaxShotFrames) {
            shot.stopUnits();
            break;
        }
    }
    shot.finish(superPower);
    // A member is not moved on return by itself; without `std::move` the whole state would be
    // copied.
    return std::move(shot.work_);
}

ShotSimulation::ShotSimulation(const QuestModel& model)
    : model_(model), work_(model.state), bossIndex_(bossIndex(work_)), frameLimit_(kFramesWithoutFriction)
{
    stopUnits();
    for (PartyUnitModel& unit : work_.partyUnits) {
        unit.path.clear();
        unit.partyCollided = false;
    }
    work_.eventQueue.clear();
    work_.projectiles.clear();
    // Component tags are counted anew for each shot.
    work_.componentsActivated = 0;
}

void ShotSimulation::launch(int aim, bool superPower)
{
    // Abilities go first, so that the effects they give are already on the unit when its launch
    // speed is worked out. The super power comes too late to change that speed.
    for (int index = 0; index < QuestModel::kPartySize; ++index)
        model_.activateSkillAbility(work_, 0, index);

    PartyUnitModel& unit = active();
    launchSpeed_ = QuestModel::getSpeedForPartyUnit(unit, static_cast<float>(unit.speed));
    unit.direction = launchDirection(aim);
    unit.velocity = unit.direction * launchSpeed_;
    unit.remainingSpeed = launchSpeed_;

    if (superPower)
        model_.activateSkillSuperPower(work_, 0, work_.activeUnit);
}

bool ShotSimulation::stepFrame()
{
    // Whole points only: a unit that creeps at less than a point a frame does not keep the shot going.
    int moving = 0;
    for (int index = 0; index < QuestModel::kPartySize; ++index) {
        stepUnit(index);
        PartyUnitModel& unit = work_.partyUnits[index];
        unit.path.push_back(unit.posn);
        // The fraction is dropped after each addition, so several units at 0.9 still add up to 0.
        moving = truncated(static_cast<float>(moving) + unit.remainingSpeed);
    }
    // Asked before the projectiles step, so one that ends in this frame still brings one more
    // frame.
    if (anyProjectileActive(work_))
        ++moving;
    for (int index = 0; index < countOf(work_.projectiles); ++index)
        stepProjectile(index);
    // Raised after the step, so events carry numbers from 0 and `frame_` ends as the number of
    // frames played.
    ++frame_;
    return moving > 0;
}

void ShotSimulation::stopUnits()
{
    for (PartyUnitModel& unit : work_.partyUnits) {
        unit.remainingSpeed = 0;
        unit.velocity = {};
    }
}

void ShotSimulation::finish(bool superPower)
{
    markFinalHits();
    // The one more is taken off again when the next player turn begins.
    if (superPower)
        active().superPowerTurns = active().maxTurns + 1;
    for (PartyUnitModel& unit : work_.partyUnits)
        unit.showAim = hasEffect(unit.effects, EffectType::AimGuide);
    work_.frames = frame_;
}

// Marks the last hit each enemy takes, which is known only once the shot is over.
void ShotSimulation::markFinalHits()
{
    std::vector<bool> marked(work_.enemyUnits.size());
    // Walking the frames backward meets the latest first: with hits at frames 10 and 40, only the
    // one at 40 is final. Within a frame the first event for an enemy gets the mark.
    for (auto frame = work_.eventQueue.rbegin(); frame != work_.eventQueue.rend(); ++frame) {
        for (GameEvent& event : frame->second) {
            if (event.eventType != GameEventType::EnemyDamaged)
                continue;
            EnemyDamaged& hit = event.data.enemyDamaged;
            hit.final = !marked[hit.enemyIndex];
            marked[hit.enemyIndex] = true;
        }
    }
}
