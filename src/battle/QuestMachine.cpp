/*
 * Drives the battle as a state machine. Each update runs the timers and, if no turn lock is held,
 * moves one state on and calls that state's handler; work that must finish first therefore takes a
 * lock and releases it when done. During the two active states the computed shot is replayed frame
 * by frame, with the Motion and Skill locks holding the state until both are through. In co-op a
 * turn timer and the time spent in the background can end a turn or the stay in the room.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/nodes/PartyUnit.h"
#include "battle/skills/SkillComponentAnim.h"
#include "coop/QuestSocketManager.h"
#include "engine/core/Clock.h"

#include <algorithm>

using namespace eng;

namespace {

// Seconds. The other players wait longer, so that the idle player's own client acts first.
constexpr float kOwnTurnLimit = 20.5f;
constexpr float kOthersTurnLimit = 26;
// A longer stay in the background costs the player the place in a co-op room.
constexpr long kLongestAbsenceMs = 10'000;
constexpr float kDisconnectDelay = 0.4f;

} // namespace

void Quest::update(float dt)
{
    // Firing ends the count, so a slow shot is not taken for idleness.
    if (isMultiplayer() && state_ == TurnState::PlayerTurn && !fired_)
        runTurnTimer(dt);
    touchCoolDown_ = std::max(0.f, touchCoolDown_ - dt);
    // Runs before the lock check, so a shot computed now can start in this same update.
    calculateShot(dt);

    if (locks_.empty()) {
        transition();
        runStep();
    }
    if (state_ == TurnState::PlayerActive || state_ == TurnState::EnemyActive)
        replay(dt);
}

void Quest::runTurnTimer(float dt)
{
    coopTurnTimer_ += dt;
    if (isTurn())
        activeNode()->setCountDown(static_cast<int>(coopTurnTimer_));
    // Example: the idle player's client acts after 20.5 seconds, while the others act after 26 if
    // the turn is still open.
    if (coopTurnTimer_ <= (isTurn() ? kOwnTurnLimit : kOthersTurnLimit))
        return;

    // Starts a new full period, or the branch below would run again on the next update.
    coopTurnTimer_ = 0;
    if (synchroniser_->skip())
        skipPlayerTurn();
    else if (isTurn())
        leaveRoom();
}

void Quest::skipPlayerTurn()
{
    stopArrow();
    removeChildByTag(QuestTag::CancelIcon);
    hud_->setSuperButtonActive(false);
    // Stands in for the release that firing would have made.
    decTurnLock(TurnLock::Input);
    // Set directly, so the next transition in update leads to PlayerTurnEnd and the skipped turn
    // goes through neither the replay nor the wrap-up handler.
    state_ = TurnState::PlayerWrapUp;
}

void Quest::startReplay()
{
    replayFrame_ = 0;
    replayClock_ = {};
    // Only a shown frame releases the lock.
    if (model_.state.frames > 0)
        incTurnLock(TurnLock::Motion);
}

void Quest::replay(float dt)
{
    // Turns elapsed time into whole steps; an update too short for one changes nothing.
    const int steps = replayClock_.advance(dt);
    if (steps == 0)
        return;
    if (replayFrame_ < model_.state.frames)
        showFrames(steps);

    // An animation whose update returns false has finished and is dropped here.
    std::erase_if(skillAnimations_, [steps](const auto& animation) { return !animation->update(steps); });
    // Given up and taken again on each pass, so the lock outlasts the pass just as long as an
    // animation remains.
    decTurnLock(TurnLock::Skill);
    if (!skillAnimations_.empty())
        incTurnLock(TurnLock::Skill);
}

void Quest::showFrames(int steps)
{
    const QuestState& state = model_.state;
    // Cut off at the end of the shot: at frame 98 of 100, five steps give 99, the last index.
    const int last = std::min(replayFrame_ + steps, state.frames) - 1;
    const bool finished = last == state.frames - 1;

    if (state_ == TurnState::PlayerActive) {
        // Nodes jump straight to the newest frame, and the positions between are skipped.
        for (std::size_t i = 0; i < partyNodes_.size(); ++i)
            partyNodes_[i]->setPosition(state.partyUnits[i].path[last]);
        if (finished && isMultiplayer())
            synchroniser_->sendReceivedMessage();
    }
    // Events, unlike positions, may not be skipped: each frame passed over is still notified, in
    // order. The loop leaves replayFrame_ at the next frame to show.
    for (; replayFrame_ <= last; ++replayFrame_)
        notifyFrame(state, replayFrame_);
    // Reached once per replay, as replay stops calling when replayFrame_ equals the frame count.
    if (finished)
        decTurnLock(TurnLock::Motion);
}

void Quest::transition()
{
    // The turn limits therefore count from entering the state.
    coopTurnTimer_ = 0;
    state_ = followingState();
}

TurnState Quest::followingState() const
{
    using enum TurnState;
    switch (state_) {
    case None:
        return StageStart;
    case StageStart:
    case RoundEnd:
        return RoundStart;
    case RoundStart:
        return TurnStart;
    case TurnStart:
        return model_.isEnemyAttackDue() ? EnemyTurn : PlayerTurn;
    case PlayerTurn:
        return PlayerActive;
    case PlayerActive:
        return PlayerWrapUp;
    case PlayerWrapUp:
        return PlayerTurnEnd;
    case EnemyTurn:
        return EnemyActive;
    case EnemyActive:
        return EnemyWrapUp;
    case EnemyWrapUp:
        return EnemyTurnEnd;
    case PlayerTurnEnd:
    case EnemyTurnEnd:
        return TurnEnd;
    case TurnEnd:
        // The wave is checked after enemy turns as well as player turns.
        if (!isWaveCleared())
            return TurnStart;
        return isFinalRound() ? StageEnd : RoundEnd;
    case StageEnd:
    case Paused:
        break;
    }
    // The finished and the paused battle stay where they are, whatever the locks do.
    return state_;
}

bool Quest::isWaveCleared() const
{
    // An empty list counts as cleared.
    return std::ranges::none_of(model_.state.enemyUnits, [](const EnemyUnitModel& enemy) { return enemy.hp > 0; });
}

void Quest::runStep()
{
    // Runs a handler once per entry, however often update comes by. None has no handler;
    // transition has left it before this is called.
    if (state_ == enteredState_)
        return;
    enteredState_ = state_;

    // By the states' numbers, from 1.
    static constexpr void (Quest::*kHandlers[])() = {
        &Quest::stageStart,   &Quest::roundStart,    &Quest::turnStart, &Quest::playerTurn,  &Quest::playerActive,
        &Quest::playerWrapUp, &Quest::playerTurnEnd, &Quest::enemyTurn, &Quest::enemyActive, &Quest::enemyWrapUp,
        &Quest::enemyTurnEnd, &Quest::turnEnd,       &Quest::roundEnd,  &Quest::stageEnd,    &Quest::paused};
    // In two steps, or GCC 12's bounds sanitizer checks an index that it has not computed yet.
    const auto handler = kHandlers[static_cast<int>(state_) - 1];
    (this->*handler)();
}

void Quest::didEnterBackground()
{
    stopArrow();
    // A monotonic clock does not jump when the device's time is changed.
    backgroundTime_ = Clock::monotonic();
}

void Quest::willEnterForeground()
{
    // Seconds are converted to milliseconds: 10.4 seconds away gives 10400 and leaves the room,
    // 9.9 does not.
    if (isMultiplayer() && backgroundTime_ &&
        static_cast<long>((Clock::monotonic() - *backgroundTime_) * 1000) > kLongestAbsenceMs)
        leaveRoom();
    backgroundTime_.reset();
}

void Quest::leaveRoom()
{
    synchroniser_->sendLeave();
    // Paused has no following state, so the battle stands still until the dialog leads out of it.
    state_ = TurnState::Paused;
    blockEventFor(kDisconnectDelay, [this] { showDisconnect(); });
}
