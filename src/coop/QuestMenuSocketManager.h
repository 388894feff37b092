// A co-op room's end of the connection. The host applies every join, leave and change to the room's record and
// broadcasts it; the guests follow. At the launch it builds the battle from the host's data, and shows it once every
// player has confirmed having done the same.
#pragma once

#include "data/coop/RoomMessages.h"
#include "engine/core/Object.h"
#include "engine/core/Timer.h"
#include "net/coop/SocketObserver.h"

#include <functional>
#include <optional>
#include <set>

namespace eng {
class Scene;
}

class QuestMultiRoom;

class QuestMenuSocketManager : public SocketObserver {
public:
    /// Registers with the co-op connection. Without the room scene that owns it, it only sends.
    explicit QuestMenuSocketManager(QuestMultiRoom* roomScene = nullptr);
    QuestMenuSocketManager(const QuestMenuSocketManager&) = delete;
    QuestMenuSocketManager& operator=(const QuestMenuSocketManager&) = delete;
    ~QuestMenuSocketManager() override;

    /// Calls back once there is a connection, which may be at once.
    void connect(std::function<void()> callback);
    void disconnect();
    bool getIsConnected() const;
    /// Messages are ignored until the host is known.
    void setHost(int uid) { hostUid_ = uid; }
    /// Ends the room with this message unless what is being waited for comes in time.
    void timeoutError(const std::string& message, float seconds);

    /// Joins the room on the co-op server.
    void sendConnected(const std::string& roomId);
    void sendLeave();
    /// Sends the first two units of the squad in use.
    void sendOwnUnits();
    void sendUserUnits(const UserUnit& first, const UserUnit& second);
    void sendReady(bool ready);
    void sendSyncRoom(const RoomData& room);
    void sendStart();
    void sendTransition(int stageId, const QuestBattleData& battleData, const std::vector<UserUnit>& units);
    void sendReceivedMessage();
    static void clearRoomAction(RoomData& room);

    void onNotify(std::shared_ptr<NetworkMessage> message) override;
    void onClose() override;
    void onConnect() override;
    void onError() override;

private:
    bool isHost() const { return hostUid_ == ownUid_; }
    void receivedJoined(const JoinedMessage& message);
    void receivedUserUnits(const UserUnitMessage& message);
    void receivedReady(const ReadyMessage& message);
    void receivedLeave(const LeaveMessage& message);
    void receivedSyncRoom(const SyncRoomMessage& message);
    void receivedStart(const StartMessage& message);
    void receivedQuestBattleData(const QuestBattleDataMessage& message);
    void receivedReceivedMessage(const ReceivedMessage& message);
    static void receivedCheckRoomMessage(const CheckRoomMessage& message);

    /// Shows the host's changed record and broadcasts it.
    void publishRoom();
    void cancelJoinTimeout();
    void failWith(const std::string& message);
    /// The connection closed or failed.
    void endRoom();

    QuestMultiRoom* roomScene_;
    int ownUid_;
    std::optional<int> hostUid_;
    /// From the host's start on, nobody is taken out of the launch.
    bool startSent_ = false;
    std::function<void()> connectionCallback_;
    /// Not an action of the room scene, whose time stands still under another screen.
    eng::Timer timeout_;
    eng::Ref<eng::Scene> preparedBattle_;
    /// The players of the prepared battle whose confirmations are still to come.
    std::set<int> unconfirmed_;
};
