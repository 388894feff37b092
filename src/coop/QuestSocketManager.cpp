/*
 * Knows the players of the battle, waits until all have confirmed a shot, and sends this client's
 * messages. For each shot, sendQuestState forgets the old confirmations, waitForOthers locks the
 * turn, confirm collects the answers and endWaitIfConfirmed unlocks it; whoever is silent for 30
 * seconds is removed. The list of remaining players decides whom the wait includes, so departures
 * can end it as well. The battle pointer has to be set before anything here that acts on the
 * battle.
 */
#include "coop/QuestSocketManager.h"

#include "battle/Quest.h"
#include "data/coop/BattleMessages.h"
#include "data/user/UserManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "net/coop/SocketManager.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr int kIdleTurnLimit = 3;
constexpr float kConfirmationSeconds = 30;
constexpr int kKickActionTag = 505050;
// About a tenth of a second: an arrow 50 ms after the last one sent is dropped, one after 101 ms
// goes out.
constexpr std::int64_t kArrowIntervalNanoseconds = 100'999'999;

bool contains(const std::vector<int>& uids, int uid)
{
    return std::ranges::find(uids, uid) != uids.end();
}

void send(const std::shared_ptr<NetworkMessage>& message)
{
    SocketManager::getInstance()->sendMessage(message);
}

template <class Message>
void sendState(int sender, const QuestState& state)
{
    const auto message = makeMessage<Message>(sender);
    message->questState = state;
    send(message);
}

} // namespace

QuestSocketManager::QuestSocketManager()
    : myUID(userManager().getUserData().uid), lastArrowTime(Clock::nanosecondsNow())
{
    SocketManager::getInstance()->addObserver(this);
}

QuestSocketManager::~QuestSocketManager()
{
    stopListening();
}

// The players

void QuestSocketManager::loadIDs(const std::vector<UserUnit>& units)
{
    // A player with several units is entered once: owners 7, 7, 9 give 7 slot 0 and 9 slot 1.
    // Departures shorten playerUIDs but leave these slots as they are.
    for (const UserUnit& unit : units) {
        if (isPlayer(unit.uid))
            continue;
        fixedPlayerSlots[unit.uid] = static_cast<int>(playerUIDs.size());
        playerUIDs.push_back(unit.uid);
    }
}

bool QuestSocketManager::isPlayer(int uid) const
{
    return contains(playerUIDs, uid);
}

// With players 7, 9, 12 and host 9, the result is 0 for 7, 4 for 9 and 2 for 12. A uid not in the
// list gives the list's size.
int QuestSocketManager::getIndexForUID(int uid) const
{
    return uid == hostUID ? kHostMarker : static_cast<int>(std::ranges::find(playerUIDs, uid) - playerUIDs.begin());
}

int QuestSocketManager::getFixedPlayerIndexForUID(int uid) const
{
    const auto slot = fixedPlayerSlots.find(uid);
    return slot == fixedPlayerSlots.end() ? -1 : slot->second;
}

bool QuestSocketManager::isDroppedPlayer(int uid) const
{
    return contains(droppedUIDs, uid);
}

// With four units, unit 3 active and only unit 1 one's own, the loop tries 3, 0, 1 and returns 2.
// It also returns 0 when the player owns no unit.
int QuestSocketManager::getNextUp() const
{
    const QuestState& state = quest->getModel().state;
    const int count = static_cast<int>(state.partyUnits.size());
    for (int turns = 0; turns < count; ++turns) {
        if (state.partyUnits[(state.activeUnit + turns) % count].ownerUID == myUID)
            return turns;
    }
    return 0;
}

bool QuestSocketManager::skip()
{
    // Nothing in this class resets the count, so idle turns add up even with played turns between
    // them.
    return ++skipCounts[activeOwner()] < kIdleTurnLimit;
}

// Where the battle stands

int QuestSocketManager::activeOwner() const
{
    return quest->getModel().activeUnit().ownerUID;
}

bool QuestSocketManager::isAiming() const
{
    return quest->getTurnState() == TurnState::PlayerTurn && !quest->hasFired();
}

bool QuestSocketManager::isWaitingForTurnStart() const
{
    return quest->getTurnLocks().holds(TurnLock::Turn);
}

// Confirming a shot

void QuestSocketManager::waitForOthers()
{
    if (unconfirmedPlayers().empty())
        return;
    quest->incTurnLock(TurnLock::Received);
    quest->after(
        kConfirmationSeconds, [this] { kickAFK(); }, kKickActionTag);
}

void QuestSocketManager::confirm(int uid)
{
    receivedUIDs.push_back(uid);
    log(format("Received: %zu == Players %zu ", receivedUIDs.size(), playerUIDs.size()));
    endWaitIfConfirmed();
}

std::vector<int> QuestSocketManager::unconfirmedPlayers() const
{
    const auto isLeaving = [this](int uid) {
        // A leave still held in the line already frees the others from waiting for that player.
        return std::ranges::any_of(held_, [uid](const Message& message) {
            return messageAs<LeaveMessage>(message) && message->senderID == uid;
        });
    };
    std::vector<int> players = playerUIDs;
    std::erase_if(players, [&](int uid) { return contains(receivedUIDs, uid) || isLeaving(uid); });
    return players;
}

void QuestSocketManager::endWaitIfConfirmed()
{
    if (!unconfirmedPlayers().empty())
        return;
    quest->stopActionByTag(kKickActionTag);
    quest->decTurnLock(TurnLock::Received);
    receivedUIDs.clear();
}

void QuestSocketManager::kickAFK()
{
    // Loops over a copy, since removePlayer changes playerUIDs. Removing the last silent player
    // ends the wait.
    for (const int uid : unconfirmedPlayers()) {
        log(format("Kicking player: %i ", uid));
        removePlayer(uid);
    }
}

// Sending

void QuestSocketManager::sendShowArrow(bool show)
{
    const auto message = makeMessage<ShowArrow>(myUID);
    message->show = show;
    send(message);
}

void QuestSocketManager::sendArrowMessage(Vec2 delta, int angle)
{
    const std::int64_t now = Clock::nanosecondsNow();
    if (now - lastArrowTime <= kArrowIntervalNanoseconds)
        return;
    lastArrowTime = now;
    const auto message = makeMessage<ArrowMessage>(myUID);
    message->delta = delta;
    message->angle = angle;
    send(message);
}

void QuestSocketManager::sendShowSuperPower()
{
    send(makeMessage<ShowSuperPower>(myUID));
}

void QuestSocketManager::sendQuestState(const QuestState& state)
{
    sendState<QuestStateMessage>(myUID, state);
    receivedUIDs.clear();
}

void QuestSocketManager::sendTurnStart(const QuestState& state)
{
    log("Sending turn start");
    sendState<TurnStartMessage>(myUID, state);
    // Leftover confirmations would let the next wait end too early.
    receivedUIDs.clear();
    // receivedTurnStart counts this down when the echo returns; until then applyDeparture does not
    // end the turn of a player who leaves.
    ++turnStartsUnderWay_;
}

void QuestSocketManager::sendContinue(const QuestState& state)
{
    log("Sending continue");
    sendState<ContinueMessage>(myUID, state);
}

void QuestSocketManager::sendReceivedMessage()
{
    send(makeMessage<ReceivedMessage>(myUID));
}

void QuestSocketManager::sendPoke()
{
    send(makeMessage<PokeMessage>(myUID));
}

void QuestSocketManager::sendLeave()
{
    stopListening();
    SocketManager::getInstance()->sendLeave();
}

// The connection

void QuestSocketManager::stopListening()
{
    SocketManager::getInstance()->removeObserver(this);
    held_.clear();
}

void QuestSocketManager::terminate()
{
    if (!quest)
        return;
    stopListening();
    quest->stopActionByTag(kKickActionTag);
    quest->showDisconnect();
}

void QuestSocketManager::onClose()
{
    terminate();
}

void QuestSocketManager::onConnect() {}

void QuestSocketManager::onError()
{
    terminate();
}
