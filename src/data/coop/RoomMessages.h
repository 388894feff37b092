#pragma once

// The messages of a co-op room, from joining it to the launch.

#include "data/coop/NetworkMessage.h"
#include "data/coop/RoomData.h"
#include "data/quest/QuestBattleData.h"
#include "data/unit/UserUnit.h"

#include <string>
#include <vector>

/// Made by the connection from the server's reply to a join.
struct JoinedMessage : NetworkMessage {
    /// "fail" when the host has gone, "close" when the room is closed, anything else for success. Never archived.
    std::string joinStatus;
};

/// Made by the connection from the server's room check; it never travels.
struct CheckRoomMessage : NetworkMessage {
    bool hostLeft = false;
};

/// The sender's two units for the mission.
struct UserUnitMessage : NetworkMessage {
    UserUnit first;
    UserUnit second;
};

/// The host's copy of the room, sent after every change.
struct SyncRoomMessage : NetworkMessage {
    RoomData room;
};

struct ReadyMessage : NetworkMessage {
    bool ready = false;
};

/// The host has started the count-down.
struct StartMessage : NetworkMessage {};

/// All that a client needs to build the battle.
struct QuestBattleDataMessage : NetworkMessage {
    int stageID = 0;
    QuestBattleData questBattleData;
    std::vector<UserUnit> userUnits;
};
