#pragma once

// The binary form of a co-op room.
// Saved files and other players rely on the order of the fields.

#include "data/archive/UserUnitLayout.h"
#include "data/coop/RoomData.h"

template <class Archive>
void serialize(Archive& archive, RoomData& room)
{
    archive(room.stageId, room.roomId, room.password, room.roomType, room.hostUid, room.userUnits, room.backupUserUnits,
            room.readyMap, room.lastAction, room.lastActorName);
}
