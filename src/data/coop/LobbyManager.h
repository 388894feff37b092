#pragma once

#include "data/coop/RoomData.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <string>

/// Opens, joins and closes co-op rooms through the web API, where they are called lobbies.
class LobbyManager {
public:
    using RoomCallback = ManagerRequest::DataCallback<RoomData>;

    // The actions with which the server refuses a join.
    static inline const std::string JOIN_STATUS_ROOM_FULL = "room_full";
    static inline const std::string JOIN_STATUS_INVALID_PASSWORD = "invalid_password";
    static inline const std::string JOIN_STATUS_NO_OPEN_ROOM = "no_open_room";

    // The room types as analytics knows them.
    static inline const std::string ROOM_TYPE_PUBLIC = "public";
    static inline const std::string ROOM_TYPE_PRIVATE = "private";

    static LobbyManager* getInstance();

    /// The room comes back with the host's own units in it.
    void postLobby(int stageId, RoomType roomType, RoomCallback callback);
    void postJoinPrivate(const std::string& password, RoomCallback callback);
    void postJoinPublic(RoomCallback callback);
    void postCloseLobby(const std::string& roomId, RoomCallback callback);
    void getLobby(const std::string& password, RoomCallback callback);

    RoomData loadRoom(const eng::Value& data) const;
    /// Adds the first two units of the squad in use.
    void setSelectedUserUnit(RoomData& room) const;
    /// The room with the player's own entries replaced by the squad now in use.
    RoomData updateSelectedSquad(RoomData room) const;

private:
    LobbyManager();

    ManagerRequest::Data<RoomData> readAnswer(const Success* success, const Error* error, const std::string& tag) const;
};
