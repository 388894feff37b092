/*
 * Links a room scene to the shared co-op connection: it sends the player's messages, and
 * onNotify() passes each incoming one to the handler for its type. The handlers compare the sender
 * with hostUid_ and ownUid_ to decide whether to act. On the host, changes go into the room's
 * record and out through publishRoom(); guests replace their record with the one they receive. At
 * the launch, preparedBattle_ and unconfirmed_ hold the built battle back until the confirmations
 * are in. One timer serves both the join and this hand-over.
 */
#include "coop/QuestMenuSocketManager.h"

#include "battle/Quest.h"
#include "coop/QuestMultiRoom.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Log.h"
#include "frame/Util.h"
#include "net/coop/SocketManager.h"

#include <algorithm>
#include <utility>

using namespace eng;

namespace {

constexpr float kTimeoutSeconds = 10;
constexpr const char* kHandOverError = "One of the players has left at Mission launch. Please restart the Mission.";

SocketManager& connection()
{
    return *SocketManager::getInstance();
}

bool belongsTo(const UserUnit& unit, int uid)
{
    // Both ids must match, so that a player can't file a unit under somebody else's name.
    return unit.uid == uid && unit.owner.uid == uid;
}

/// Null for a player whose units have not arrived.
const UserUnit* leadUnitOf(const RoomData& room, int uid)
{
    const auto found = std::ranges::find(room.userUnits, uid, &UserUnit::uid);
    return found == room.userUnits.end() ? nullptr : &*found;
}

} // namespace

QuestMenuSocketManager::QuestMenuSocketManager(QuestMultiRoom* roomScene)
    : roomScene_(roomScene), ownUid_(userManager().getUserData().uid)
{
    // The connection is shared and outlives this object, so the destructor has to take the
    // observer out again.
    connection().addObserver(this);
}

QuestMenuSocketManager::~QuestMenuSocketManager()
{
    connection().removeObserver(this);
}

// The connection

void QuestMenuSocketManager::connect(std::function<void()> callback)
{
    if (getIsConnected()) {
        log("Socket is connected. run callback function ");
        callback();
    } else {
        // Stored before the connection is opened, so that onConnect() finds it however soon it is
        // called.
        connectionCallback_ = std::move(callback);
    }
    connection().connect();
}

void QuestMenuSocketManager::disconnect()
{
    // Cleared first, so that a connection that still comes up does not run the old request.
    connectionCallback_ = nullptr;
    timeout_.stop();
    connection().disconnect();
}

bool QuestMenuSocketManager::getIsConnected() const
{
    return connection().getIsConnected();
}

void QuestMenuSocketManager::onConnect()
{
    log("Quest Menu socket is connected ");
    // The member is emptied before the call, so the callback runs once and may itself register a
    // new one through connect().
    if (const auto callback = std::exchange(connectionCallback_, nullptr))
        callback();
}

void QuestMenuSocketManager::onClose()
{
    log("Quest Menu socket is closed ");
    endRoom();
}

void QuestMenuSocketManager::onError()
{
    log("Quest Menu socket is closed with error ");
    endRoom();
}

void QuestMenuSocketManager::endRoom()
{
    // The player is told the room is over, so the connection's own reconnect must not join it after all.
    connectionCallback_ = nullptr;
    if (roomScene_)
        roomScene_->showDisconnect();
}

void QuestMenuSocketManager::timeoutError(const std::string& message, float seconds)
{
    // The time-out ends in failWith(), which needs the scene, so none is started without one.
    if (roomScene_)
        timeout_.once(seconds, [this, message] { failWith(message); });
}

void QuestMenuSocketManager::cancelJoinTimeout()
{
    // With a battle prepared, the running time-out is the hand-over's.
    if (!preparedBattle_)
        timeout_.stop();
}

void QuestMenuSocketManager::failWith(const std::string& message)
{
    // Without a prepared battle, confirmations that arrive late can no longer open it.
    preparedBattle_ = nullptr;
    sendLeave();
    roomScene_->showConnectionError(message);
}

// Sending

void QuestMenuSocketManager::sendConnected(const std::string& roomId)
{
    // The answer that stops this time-out is a joined message or a room sync, whichever comes
    // first.
    connection().sendJoin(roomId);
    timeoutError(Util::LS("There was a problem connecting to the network. You will be removed from the Cooperative "
                          "Mission. Please check your connection and try again."),
                 kTimeoutSeconds);
}

void QuestMenuSocketManager::sendLeave()
{
    // Without a connection the player is in no room, and sending would only report the loss again.
    if (getIsConnected())
        connection().sendLeave();
}

void QuestMenuSocketManager::sendOwnUnits()
{
    sendUserUnits(unitManager().getMissionSquadUserUnit(0), unitManager().getMissionSquadUserUnit(1));
}

void QuestMenuSocketManager::sendUserUnits(const UserUnit& first, const UserUnit& second)
{
    log("Sending user units!");
    const auto message = makeMessage<UserUnitMessage>(ownUid_);
    message->first = first;
    message->second = second;
    connection().sendMessage(message);
}

void QuestMenuSocketManager::sendReady(bool ready)
{
    const auto message = makeMessage<ReadyMessage>(ownUid_);
    message->ready = ready;
    connection().sendMessage(message);
}

void QuestMenuSocketManager::sendSyncRoom(const RoomData& room)
{
    log("Syncing room!");
    const auto message = makeMessage<SyncRoomMessage>(ownUid_);
    message->room = room;
    connection().sendMessage(message);
}

void QuestMenuSocketManager::sendStart()
{
    connection().sendMessage(makeMessage<StartMessage>(ownUid_));
    // From now on receivedLeave() ignores departures, so the record stays as it was at the start.
    startSent_ = true;
}

void QuestMenuSocketManager::sendTransition(int stageId, const QuestBattleData& battleData,
                                            const std::vector<UserUnit>& units)
{
    const auto message = makeMessage<QuestBattleDataMessage>(ownUid_);
    message->stageID = stageId;
    message->questBattleData = battleData;
    message->userUnits = units;
    connection().sendMessage(message);
}

void QuestMenuSocketManager::sendReceivedMessage()
{
    connection().sendMessage(makeMessage<ReceivedMessage>(ownUid_));
}

void QuestMenuSocketManager::clearRoomAction(RoomData& room)
{
    room.lastAction = RoomAction::None;
    room.lastActorName.clear();
}

void QuestMenuSocketManager::publishRoom()
{
    // The order matters: the window and the broadcast both need the last action, and clearing it
    // afterwards keeps the next broadcast from announcing it again.
    roomScene_->updateUserUnitWindow();
    sendSyncRoom(roomScene_->getRoom());
    clearRoomAction(roomScene_->getRoom());
}

// Receiving

void QuestMenuSocketManager::onNotify(std::shared_ptr<NetworkMessage> message)
{
    // The handlers use the scene without checking it, and receivedQuestBattleData() dereferences
    // hostUid_, so both must be present here.
    if (!roomScene_ || !hostUid_)
        return;
    if (const auto* data = messageAs<QuestBattleDataMessage>(message))
        receivedQuestBattleData(*data);
    else if (const auto* units = messageAs<UserUnitMessage>(message))
        receivedUserUnits(*units);
    else if (const auto* sync = messageAs<SyncRoomMessage>(message))
        receivedSyncRoom(*sync);
    else if (const auto* joined = messageAs<JoinedMessage>(message))
        receivedJoined(*joined);
    else if (const auto* leave = messageAs<LeaveMessage>(message))
        receivedLeave(*leave);
    else if (const auto* start = messageAs<StartMessage>(message))
        receivedStart(*start);
    else if (const auto* ready = messageAs<ReadyMessage>(message))
        receivedReady(*ready);
    else if (const auto* confirmation = messageAs<ReceivedMessage>(message))
        receivedReceivedMessage(*confirmation);
    else if (const auto* check = messageAs<CheckRoomMessage>(message))
        receivedCheckRoomMessage(*check);
}

void QuestMenuSocketManager::receivedJoined(const JoinedMessage& message)
{
    log("Received join!");
    // Any join message proves that the server answers, even one that reports a failure.
    cancelJoinTimeout();
    if (message.joinStatus == "fail") {
        log("join fail");
        roomScene_->showHostLeavePopup();
    } else if (message.joinStatus == "close") {
        roomScene_->showLobbyClosedPopup();
    } else if (message.senderID == ownUid_) {
        // Joining alone does not put a player into the record. The host adds a guest when these
        // units reach it.
        sendOwnUnits();
    }
}

void QuestMenuSocketManager::receivedUserUnits(const UserUnitMessage& message)
{
    log("Received user units! ");
    const int sender = message.senderID;
    RoomData& room = roomScene_->getRoom();
    // The host's units tell that it has only now joined, so it has missed those of a quicker guest.
    if (!isHost() && sender == hostUid_ && !leadUnitOf(room, ownUid_))
        sendOwnUnits();
    // Only the host goes on, and only for another player's units while the party is not filled.
    // The first unit must be the sender's own, since it is what stands for the player in the
    // record.
    if (!isHost() || sender == ownUid_ || roomScene_->isPartyFilled() || !belongsTo(message.first, sender))
        return;
    // Has to be worked out before the update below, after which the sender is always found. The
    // seat limit applies to newcomers only, so a player already in the room can still change
    // units.
    const bool isNew = !leadUnitOf(room, sender);
    if (isNew && room.userUnits.size() >= QuestMultiRoom::kSeats)
        return;

    log("Acting on received user units!");
    UnitManager::updateUserUnits(room.userUnits, message.first);
    // The second unit is optional: one that isn't the sender's is left out, and the join still
    // counts.
    if (belongsTo(message.second, sender))
        UnitManager::updateUserUnits(room.backupUserUnits, message.second);
    // A newcomer starts as ready, while a player who only changes units keeps the state already
    // set.
    room.readyMap.try_emplace(sender, true);
    if (isNew) {
        room.lastAction = RoomAction::Joined;
        room.lastActorName = message.first.owner.name;
    }
    publishRoom();
}

void QuestMenuSocketManager::receivedReady(const ReadyMessage& message)
{
    log("Received ready!");
    if (!isHost() || message.senderID == ownUid_)
        return;
    log("Acting on received user units!");
    roomScene_->getRoom().readyMap[message.senderID] = message.ready;
    publishRoom();
}

void QuestMenuSocketManager::receivedLeave(const LeaveMessage& message)
{
    log("Received leave!");
    const int leaver = message.senderID;
    // The player's own departure needs no handling, and after the start the launch goes on with
    // the players it had.
    if (startSent_ || leaver == ownUid_)
        return;
    if (leaver == hostUid_) {
        log("Quit scene!");
        roomScene_->showHostLeavePopup();
    }
    if (!isHost())
        return;

    RoomData& room = roomScene_->getRoom();
    // The name is taken before the erase below, because lead points into the list that it changes.
    // Without a valid lead unit the departure is not announced, but the player is still removed.
    if (const UserUnit* lead = leadUnitOf(room, leaver); lead && lead->userUnitId > 0) {
        room.lastAction = RoomAction::Left;
        room.lastActorName = lead->owner.name;
    }
    for (auto* units : {&room.userUnits, &room.backupUserUnits})
        std::erase_if(*units, [leaver](const UserUnit& unit) { return unit.uid == leaver; });
    room.readyMap.erase(leaver);
    publishRoom();
}

void QuestMenuSocketManager::receivedSyncRoom(const SyncRoomMessage& message)
{
    log("Received sync!");
    // Stops the time-out before the sender is checked, as any sync shows that the join went
    // through.
    cancelJoinTimeout();
    if (message.senderID != hostUid_ || isHost())
        return;
    roomScene_->setRoom(message.room);
    roomScene_->updateUserUnitWindow();
    // The window has shown the action by now, so a later refresh must not show it a second time.
    clearRoomAction(roomScene_->getRoom());
}

void QuestMenuSocketManager::receivedStart(const StartMessage& message)
{
    if (message.senderID == hostUid_ && !isHost())
        roomScene_->startMissionCountDown();
}

void QuestMenuSocketManager::receivedQuestBattleData(const QuestBattleDataMessage& message)
{
    log("Received quest battle data");
    if (message.senderID != hostUid_)
        return;
    // There is no isHost() test here, so the host builds its battle from its own message too if
    // that comes back to it.
    preparedBattle_ = Quest::createScene(message.stageID, message.questBattleData, message.userUnits, true, *hostUid_);
    if (!preparedBattle_)
        return failWith(kHandOverError);

    unconfirmed_.clear();
    // A set, so a player with several units is waited for once: units of players 7, 9 and 7 leave
    // {7, 9}.
    for (const UserUnit& unit : message.userUnits)
        unconfirmed_.insert(unit.uid);
    sendReceivedMessage();
    // With preparedBattle_ set, cancelJoinTimeout() leaves this time-out alone, so a late join or
    // sync can't stop it.
    timeoutError(kHandOverError, kTimeoutSeconds);
}

void QuestMenuSocketManager::receivedReceivedMessage(const ReceivedMessage& message)
{
    // With {7, 9} outstanding, the confirmation from 9 leaves {7} and the one from 7 opens the
    // battle. A repeated confirmation erases nothing.
    unconfirmed_.erase(message.senderID);
    if (!preparedBattle_ || !unconfirmed_.empty())
        return;
    timeout_.stop();
    // The timer is stopped first, or it would report an error during the battle. The exchange
    // empties preparedBattle_, so a further confirmation can't enter it twice.
    roomScene_->enterBattle(std::exchange(preparedBattle_, nullptr));
}

void QuestMenuSocketManager::receivedCheckRoomMessage(const CheckRoomMessage& message)
{
    log("Received check room!");
    if (message.hostLeft)
        log("Host player has already left ");
}
