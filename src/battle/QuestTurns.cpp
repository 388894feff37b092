/*
 * Does the work of each state in a turn, first for the player and then for the enemies. The
 * methods do not call their successors: they take locks, and the turn machine goes on when none is
 * left. Both halves call loadNext() on the model before startReplay() shows the motion. In co-op
 * only the client whose turn it is starts the turn in its model, and it sends the resulting state
 * to the others, which wait under the Turn lock. firstTurn_ stays true until the first
 * playerTurn(), which skips the introduction.
 */
#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/model/SavedBattle.h"
#include "battle/nodes/EnemyUnit.h"
#include "battle/nodes/Gyropad.h"
#include "battle/nodes/PartyUnit.h"
#include "battle/skills/SkillComponentAnim.h"
#include "coop/QuestSocketManager.h"
#include "data/tracking/TrackingManager.h"
#include "engine/action/Actions.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"

#include <algorithm>
#include <array>

using namespace eng;

namespace {

// Seconds.
constexpr float kTurnCoolDown = 1;
constexpr float kPerfectHold = 3;

} // namespace

void Quest::turnStart()
{
    Util::log("---TURN START---\n");
    if (isMultiplayer())
        synchroniser_->checkStoredLeaves();
    // Released by updateTurn(): within this same call on one's own turn, later on the other
    // clients.
    incTurnLock(TurnLock::Turn);
    Util::log("Locking turn start\n");

    skillAnimations_.clear();
    // Pads do not turn in the first turn of a round, since they have only just been loaded.
    if (!roundJustStarted_)
        updateGyropadTurn();
    roundJustStarted_ = false;

    startTurnIfOwn();
    if (!firstTurn_)
        for (PartyUnit* node : partyNodes_)
            node->startTurn();
}

void Quest::startTurnIfOwn()
{
    // Comes before isTurn() is asked, so that the turn of a player who has left can fall to the
    // host.
    if (isMultiplayer())
        synchroniser_->passDroppedUnitsToHost(model_.state);
    // The lock stays until that player's turn start arrives.
    if (!isTurn())
        return Util::log("It's not your turn\n");

    model_.turnStart();
    updateTurn(model_.state);
    // Sent after model_.turnStart(), so the others receive the state with the new turn already
    // begun.
    if (isMultiplayer())
        synchroniser_->sendTurnStart(model_.state);
}

void Quest::updateTurn(QuestState state)
{
    decTurnLock(TurnLock::Turn);
    Util::log("Unlocking turn start\n");
    notifyFrame(state, QuestState::kTurnStartFrame);
    // The shorter list sets the limit, so nodes and received units may differ in number.
    for (std::size_t i = 0; i < std::min(enemyNodes_.size(), state.enemyUnits.size()); ++i)
        enemyNodes_[i]->updateTurns(state.enemyUnits[i].powerTurns);
}

void Quest::updateGyropadTurn()
{
    model_.updateGyropadTurn();
    for (std::size_t i = 0; i < gyropadNodes_.size(); ++i) {
        GyropadModel& pad = model_.state.gyropads[i];
        // A pad with no limit left is marked inactive in the model and turns no more.
        if (pad.limit == 0) {
            pad.isActive = false;
            continue;
        }
        gyropadNodes_[i]->setActive(pad.isActive);
        gyropadNodes_[i]->rotate();
    }
}

void Quest::playerTurn()
{
    Util::log("---PLAYER TURN---\n");
    // showTutorial() is true only when it opens the page, so the hint is not added again on later
    // turns.
    if (tutorialBattle_ && showTutorial(QuestTutorialStep::Attack))
        showAimHint();
    aim_ = kNoAim;
    fired_ = false;
    // Covers the aiming. introduceTurn() takes the same name a second time and releases it once,
    // which leaves this one in place.
    incTurnLock(TurnLock::Input);

    // The first turn is the first unit's, or the one that was saved.
    if (!firstTurn_)
        model_.playerTurn();
    // Stored after the model has moved on to the next unit, so a resumed battle begins with the
    // unit that was about to shoot. Co-op battles are not stored.
    if (!isMultiplayer())
        SavedBattle::store(model_, stageId_);

    if (firstTurn_) {
        firstTurn_ = false;
        // The first turn has no introduction to call offerSuperPower(), so a power that is already
        // charged is enabled here.
        if (model_.activeUnit().superPowerTurns < 1)
            hud_->setSuperButtonActive(true);
    } else {
        // On the first turn loadWave() has done this already.
        preloadPaths();
        if (model_.activeUnit().launchType == LaunchType::Lancer)
            showTutorial(QuestTutorialStep::Lancers);
        introduceTurn();
    }

    setWeakSpot(model_.state.weakSpot);
    // Lifts the active unit above its companions and puts the previous one back.
    for (PartyUnit* node : partyNodes_)
        node->setZOrder(node == activeNode() ? ArenaZ::ActiveUnit : ArenaZ::Party);
}

void Quest::showAimHint()
{
    const NodeLWF hint = Util::getNodeLWF("tap_tutorial_launch_arrow/tap_tutorial_launch_arrow.lwf");
    arena_->add(hint.node.get(), Anchor::Middle, partyNodes_.front()->getPosition(), ArenaZ::AimHint);
    hint.node->setTag(QuestTag::AimHint);
    hint.loop();
}

void Quest::introduceTurn()
{
    touchCoolDown_ = kTurnCoolDown;
    incTurnLock(TurnLock::Input);

    const auto announce = [this] { playTextLWF(isTurn() ? TextLWF::YourTurn : TextLWF::AllyTurn); };
    const auto presentUnit = [this] {
        showCountdowns(true);
        if (model_.state.parTurns >= 0)
            showPar();
        activeNode()->becameActive(isTurn());
    };
    const auto finish = [this] {
        if (isMultiplayer())
            synchroniser_->checkStoredLeaves();
        decTurnLock(TurnLock::Input);
    };
    // The text comes at 0 s, the unit and its countdowns at 1 s, the super power at 1.5 s, and the
    // lock goes at 2 s.
    runAction(act::sequence(act::call(announce), act::delay(1), act::call(presentUnit), act::delay(0.5f),
                            act::call([this] { offerSuperPower(); }), act::delay(0.5f), act::call(finish)));
}

void Quest::offerSuperPower()
{
    if (model_.activeUnit().superPowerTurns > 0)
        return;
    hud_->setSuperButtonActive(true);
    showTutorial(QuestTutorialStep::SuperPowers);
}

void Quest::showCountdowns(bool rotate)
{
    std::array<int, QuestModel::kPartySize> turns{};
    // The array has a fixed size, so the state must not hold more than kPartySize units. Places
    // without a unit stay 0.
    std::ranges::transform(model_.state.partyUnits, turns.begin(), &PartyUnitModel::superPowerTurns);
    hud_->updatePartyUnits(model_.state.activeUnit, rotate, turns.data());
}

void Quest::showPar()
{
    // Shows the turns left: a par of 10 with 3 used gives 7. Callers test parTurns first, because
    // a negative count means that no par is running.
    hud_->setPar(model_.battleData.stage.speedClear - model_.state.parTurns);
}

void Quest::playerActive()
{
    Util::log("---PLAYER ACTIVE---\n");
    hud_->setSuperButtonActive(false);
    model_.loadNext();
    // Reads superPowerArmed_, which playerTurnEnd() switches off, so an armed power lasts for one
    // shot.
    activeNode()->fire(aim_, superPowerArmed_);
    startReplay();
    if (isMultiplayer())
        synchroniser_->waitForOthers();
}

void Quest::playerWrapUp()
{
    Util::log("---PLAYER WRAPUP---\n");
}

void Quest::playerTurnEnd()
{
    Util::log("---PLAYER TURN END---\n");
    // Once the final boss is down the menu stays out of reach.
    if (!finalBossDown_)
        hud_->getMenuButton()->setActive(true);
    setSuperPowerActive(false);
    hideHits();
    model_.playerTurnEnd();
    trackingManager().trackQuestPlayerTurn();

    // The wave fell within its first turn. The movie holds nothing, so the Perfect lock gives it
    // three seconds before the battle goes on.
    if (model_.state.turns == 1 && isWaveCleared()) {
        incTurnLock(TurnLock::Perfect);
        playTextLWF(TextLWF::Perfect);
        playSound(Sfx::PerfectRound);
        after(kPerfectHold, [this] { decTurnLock(TurnLock::Perfect); });
    }
}

void Quest::enemyTurn()
{
    Util::log("---ENEMY TURN---\n");
    playTextLWF(TextLWF::EnemyTurn);
    playSound(Sfx::TurnEnemy);
    model_.enemyTurn();
    // Called one state earlier than in the player's half, because enemyActive() searches the event
    // queue before it starts the replay.
    model_.loadNext();
}

void Quest::enemyActive()
{
    Util::log("---ENEMY ACTIVE--\n");
    // A hit on the party does not name its projectile, but hits and absorbed projectiles come in the same order.
    comingHits_.clear();
    for (const auto& [frame, events] : model_.state.eventQueue)
        for (const GameEvent& event : events)
            if (event.eventType == GameEventType::ProjectileAbsorbed)
                comingHits_.push_back(event.data.projectileAbsorbed.element);
    startReplay();
}

void Quest::enemyWrapUp()
{
    Util::log("---ENEMY WRAPUP---\n");
}

void Quest::enemyTurnEnd()
{
    Util::log("---ENEMY TURN END---\n");
    hud_->drainHP();
}

void Quest::turnEnd()
{
    Util::log("---TURN END---\n");
    for (std::size_t i = 0; i < partyNodes_.size(); ++i) {
        partyNodes_[i]->endTurn();
        partyNodes_[i]->cleanEffectIcon(model_.state.partyUnits[i].effects);
    }
    for (EnemyUnit* enemy : enemyNodes_)
        enemy->endTurn();
    // Tested after the enemies' replay, so the attack that empties the HP is still shown to its
    // end.
    if (model_.state.hp <= 0)
        lose();
}
