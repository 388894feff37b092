// Players who leave a battle or stop answering. Their units pass to the host, and the host's to a new one.

#include "coop/QuestSocketManager.h"

#include "battle/Quest.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/nodes/PartyUnit.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <utility>

using namespace eng;

void QuestSocketManager::removePlayer(int uid)
{
    log(format("Player left:%i", uid));
    log(format("Sender id %d", myUID));
    if (uid == myUID)
        terminate();
    if (!isPlayer(uid))
        return log("Skipping already dropped player");

    // Taken off both lists first, so the wait no longer counts the player: with 1, 2, 3 playing
    // and 1 and 2 confirmed, the leave of 3 ends it.
    std::erase(playerUIDs, uid);
    std::erase(receivedUIDs, uid);
    endWaitIfConfirmed();

    const TurnState step = quest->getTurnState();
    if (step == TurnState::TurnStart || step == TurnState::PlayerTurn || quest->isLost())
        return applyDeparture(uid);
    log("Storing left player");
    storedLeaves.push_back(uid);
}

void QuestSocketManager::checkStoredLeaves()
{
    // The list is emptied before the loop, so a leave stored meanwhile goes into the new list.
    for (const int uid : std::exchange(storedLeaves, {}))
        applyDeparture(uid);
}

// The order matters: whose turn it is and who was host are read before passUnits and chooseNewHost
// change them, and the uid must be in droppedUIDs before its units can pass on.
void QuestSocketManager::applyDeparture(int uid)
{
    log("Actually removing player");
    droppedUIDs.push_back(uid);
    // A leave that overtook this client's turn start came before the turn for all the others, who go on to play it.
    const bool endsTurn = isAiming() && activeOwner() == uid && turnStartsUnderWay_ == 0;
    const bool wasHost = uid == hostUID;

    std::string notice = nameOf(uid) + " abandoned the Mission.";
    if (wasHost) {
        log("Host left! ");
        hostUID = chooseNewHost();
        notice += " " + nameOf(hostUID) + " is the new Host.";
        log(format("%s is the new host ", nameOf(hostUID).c_str()));
    }
    passUnits(uid, wasHost ? getFixedPlayerIndexForUID(hostUID) : kHostMarker);
    quest->showDropMessage(notice);

    if (endsTurn)
        quest->skipPlayerTurn();
    else if (isWaitingForTurnStart())
        quest->startTurnIfOwn();
    else if (wasHost && quest->isLost() && isPlayer(myUID))
        quest->offerContinue();
}

// Picks the owner of the strongest single unit, not of the strongest group: 10 + 300 + 50 + 40 =
// 400 beats two units of 390. On a tie the earlier unit wins. No message carries the choice, so it
// rests on the order of the units. The list must not be empty.
int QuestSocketManager::chooseNewHost() const
{
    const std::vector<UserUnit>& units = quest->getModel().units;
    int host = units.front().uid;
    std::int64_t greatest = 0;
    for (const UserUnit& unit : units) {
        const std::int64_t strength = std::int64_t{unit.level} + unit.hp + unit.attack + unit.speed;
        if (isPlayer(unit.owner.uid) && strength > greatest) {
            greatest = strength;
            host = unit.owner.uid;
        }
    }
    return host;
}

// Needs hostUID to be the new owner already. The test on ownerUID also finds units inherited
// earlier: when guest 7 has left to host 3 and 3 leaves too, unit 7's uid is still 7 but its
// ownerUID is 3.
void QuestSocketManager::passUnits(int leaver, int marker)
{
    QuestModel& model = quest->getModel();
    for (std::size_t i = 0; i < model.units.size(); ++i) {
        if (model.units[i].uid != leaver && model.state.partyUnits[i].ownerUID != leaver)
            continue;
        log(format("Unit's owner has been changed from %d to %d ", leaver, hostUID));
        quest->getHud()->handleRemovedPlayer(static_cast<int>(i), hostUID);
        quest->getPartyNodes()[i]->setPlayerTag(marker);
    }
    // The next state may hold a shot that has been aimed or received.
    passDroppedUnitsToHost(model.state);
    passDroppedUnitsToHost(model.nextState);
}

// Goes by the whole list of dropped players, so a state from a client that missed several
// departures is put right in one pass.
void QuestSocketManager::passDroppedUnitsToHost(QuestState& state) const
{
    for (PartyUnitModel& unit : state.partyUnits) {
        if (isDroppedPlayer(unit.ownerUID))
            unit.ownerUID = hostUID;
    }
}

std::string QuestSocketManager::nameOf(int uid) const
{
    const std::vector<UserUnit>& units = quest->getModel().units;
    const auto first = std::ranges::find(units, uid, &UserUnit::uid);
    return first == units.end() ? "" : first->owner.name;
}
