// What the other players send. A client may be seconds behind the one that sends, so everything that changes the battle
// waits in one line, in the relay's order, until this battle has reached the moment that it belongs to.

#include "coop/QuestSocketManager.h"

#include "battle/Quest.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/model/StateChecks.h"
#include "data/coop/BattleMessages.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

constexpr const char* kRetryTimer = "held messages";
constexpr float kEveryFrame = 0;
constexpr int kFullCircle = 360;

/// For the messages of a player's aiming and firing, the trace for ignoring one's own; null for any other.
const char* aimingEchoTrace(const std::shared_ptr<NetworkMessage>& message)
{
    if (messageAs<ShowArrow>(message))
        return "Ignoring show arrow.";
    if (messageAs<ArrowMessage>(message))
        return "Ignoring received arrow.";
    if (messageAs<ShowSuperPower>(message))
        return "Ignoring show superpower.";
    if (messageAs<QuestStateMessage>(message))
        return "Ignoring received model.";
    return messageAs<Fired>(message) ? "Ignoring received fired." : nullptr;
}

} // namespace

// A leave is taken even from a player already removed, and removePlayer then skips it; other
// messages need a sender still in the mission. Confirmations and pokes are handled at once,
// without the line.
void QuestSocketManager::onNotify(std::shared_ptr<NetworkMessage> message)
{
    const int sender = message->senderID;
    if (!quest || !fixedPlayerSlots.contains(sender))
        return;
    if (messageAs<LeaveMessage>(message)) {
        hold(message);
        return endWaitIfConfirmed();
    }
    if (!isPlayer(sender))
        return;

    // One's own messages come back from the relay. Those for aiming and firing are dropped here,
    // but own turn starts and continues join the line, because their echoes are used there.
    const char* echoTrace = aimingEchoTrace(message);
    if (echoTrace && sender == myUID)
        log(echoTrace);
    else if (echoTrace || messageAs<TurnStartMessage>(message) || messageAs<ContinueMessage>(message))
        hold(message);
    else if (messageAs<ReceivedMessage>(message))
        confirm(sender);
    else if (messageAs<PokeMessage>(message))
        receivedPoke(sender);
}

// A message that is due, with nothing ahead of it, is applied within this call. The timer starts
// only if something is left over, and only once.
void QuestSocketManager::hold(const Message& message)
{
    held_.push_back(message);
    applyHeldMessages();
    if (!held_.empty() && !quest->isScheduled(kRetryTimer))
        quest->schedule(kRetryTimer, kEveryFrame, [this](float) { applyHeldMessages(); });
}

// The first message that has to wait stops the loop, even if later ones would be due, so that the
// order is kept.
void QuestSocketManager::applyHeldMessages()
{
    while (!held_.empty()) {
        const Message message = held_.front();
        const Timing timing = timingOf(message);
        if (timing == Timing::Later)
            return;
        // Copied and removed before it is applied, because applying it can lead to stopListening,
        // which clears the line.
        held_.pop_front();
        if (timing == Timing::Now)
            apply(message);
    }
    quest->unschedule(kRetryTimer);
}

// A shot that arrives while the last one is still being shown gets Later. The same shot gets Never
// while a turn start is awaited, since its own turn start would have stood before it in the line.
QuestSocketManager::Timing QuestSocketManager::timingOf(const Message& message) const
{
    // A leave that follows a turn start belongs to the turn that it started, as it does for those who are ahead.
    if (messageAs<LeaveMessage>(message))
        return quest->getTurnState() == TurnState::TurnStart && !isWaitingForTurnStart() ? Timing::Later : Timing::Now;

    const bool isDue = messageAs<TurnStartMessage>(message)  ? message->senderID == myUID || isWaitingForTurnStart()
                       : messageAs<ContinueMessage>(message) ? quest->isLost()
                                                             : isAiming();
    if (isDue)
        return Timing::Now;
    // Only one kind of message moves the battle on from these two, so any other would block the line for good.
    return isWaitingForTurnStart() || quest->isLost() ? Timing::Never : Timing::Later;
}

// The sender of an aiming message is compared with the active owner now, not on arrival, as the
// turn may have changed while the message was held. Turn starts and continues check their senders
// themselves.
void QuestSocketManager::apply(const Message& message)
{
    if (messageAs<LeaveMessage>(message))
        removePlayer(message->senderID);
    else if (const auto* turnStart = messageAs<TurnStartMessage>(message))
        receivedTurnStart(*turnStart);
    else if (const auto* paidContinue = messageAs<ContinueMessage>(message))
        receivedContinue(*paidContinue);
    else if (message->senderID == activeOwner())
        applyAiming(message);
}

void QuestSocketManager::applyAiming(const Message& message)
{
    if (const auto* arrow = messageAs<ShowArrow>(message)) {
        log(format("Show arrow received:%s", arrow->show ? "Yes" : "No"));
        arrow->show ? quest->startArrow() : quest->stopArrow();
    } else if (const auto* aim = messageAs<ArrowMessage>(message)) {
        receivedArrow(*aim);
    } else if (messageAs<ShowSuperPower>(message)) {
        log("Show superpower received");
        quest->getHud()->touchedSuperButton();
    } else if (const auto* shot = messageAs<QuestStateMessage>(message)) {
        receivedShot(*shot);
    } else if (canAdoptShot(quest->getModel(), quest->getModel().nextState)) {
        // Only Fired is left here. Nothing is read from it, so the shot is the nextState already
        // in place, which therefore gets the same check as a received one.
        log("Firing received");
        quest->inputFire();
    }
}

void QuestSocketManager::receivedArrow(const ArrowMessage& message)
{
    // Angles run from 0 to 359, so 360 is dropped. The length is not finite if either part of the
    // delta is infinite or not a number.
    if (message.angle < 0 || message.angle >= kFullCircle || !std::isfinite(message.delta.length()))
        return;
    quest->scaleArrow(message.delta);
    quest->setAim(message.angle);
    quest->rotateArrow();
}

// A state that fails the check changes nothing and fires nothing. Otherwise it becomes the next
// state before the shot is fired.
void QuestSocketManager::receivedShot(const QuestStateMessage& message)
{
    log(format("My ID: %i | Their ID: %i", myUID, message.senderID));
    log(format("Info:%i", message.questState.activeUnit));
    if (!canAdoptShot(quest->getModel(), message.questState))
        return;
    adoptAsNext(message.questState);
    quest->inputFire();

    const auto& party = quest->getModel().nextState.partyUnits;
    // A state in which this player owns no unit shows that the others have removed them, for
    // example after kickAFK. Removing oneself stops listening and shows the disconnect.
    if (std::ranges::find(party, myUID, &PartyUnitModel::ownerUID) == party.end()) {
        log("user was abandoned");
        removePlayer(myUID);
    }
}

void QuestSocketManager::receivedTurnStart(const TurnStartMessage& message)
{
    if (message.senderID == myUID) {
        // Kept from going below 0, since applyDeparture tests for exactly 0 and a negative count
        // would stop it from ending a leaver's turn.
        turnStartsUnderWay_ = std::max(0, turnStartsUnderWay_ - 1);
        return log("Ignoring received turn start.");
    }
    QuestModel& model = quest->getModel();
    // Only the owner of the active unit may start the turn, judged by this client's own model.
    if (message.senderID != activeOwner() || !canAdoptState(model, message.questState))
        return;
    log("receivedTurnStart!");
    adoptAsNext(message.questState);
    model.loadNext();
    quest->updateTurn(model.state);
}

// There is no exception for one's own echo as in receivedTurnStart: the host's continue passes
// through here on the host's client too, if the battle still counts as lost when it returns.
void QuestSocketManager::receivedContinue(const ContinueMessage& message)
{
    if (message.senderID != hostUID || !canAdoptState(quest->getModel(), message.questState))
        return;
    adoptAsNext(message.questState);
    quest->getModel().loadNext();
    quest->continued();
    quest->removeChildByTag(Quest::kWaitDialogTag);
}

// Goes by present owners, so a host's poke also marks the units inherited from players who left.
void QuestSocketManager::receivedPoke(int uid)
{
    const auto& party = quest->getModel().state.partyUnits;
    for (std::size_t i = 0; i < party.size(); ++i) {
        if (party[i].ownerUID == uid)
            quest->getHud()->showHelp(static_cast<int>(i));
    }
}

// Shared by shots, turn starts and continues. The callers check the state first, as it overwrites
// nextState without a test.
void QuestSocketManager::adoptAsNext(const QuestState& state)
{
    QuestState& next = quest->getModel().nextState;
    next = state;
    // The sender may not have heard of a departure yet.
    passDroppedUnitsToHost(next);
}
