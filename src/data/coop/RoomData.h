#pragma once

#include "data/unit/UserUnit.h"

#include <map>
#include <string>
#include <vector>

enum class RoomType : int { None = 0, Private = 1, Public = 2 };

/// The change that the host reports with a copy of the room.
enum class RoomAction : int { None = 0, Joined = 1, Left = 2 };

/// A co-op room. The host keeps the true copy and sends it whole to the others.
struct RoomData {
    int stageId = 0;
    std::string roomId;
    std::string password; ///< The passcode of a private room. Never log it.
    RoomType roomType = RoomType::None;
    int hostUid = -1;
    std::vector<UserUnit> userUnits;       ///< Each player's first unit, in order of arrival.
    std::vector<UserUnit> backupUserUnits; ///< Each player's second unit, to fill the party at launch.
    std::map<int, bool> readyMap;          ///< By user id.
    RoomAction lastAction = RoomAction::None;
    std::string lastActorName;

    bool operator==(const RoomData&) const = default;
};
