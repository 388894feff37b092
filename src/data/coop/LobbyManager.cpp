/*
 * Sends co-op room requests to the web API and turns the replies into RoomData for the caller's
 * callback. A reply goes through readAnswer, which settles the status and calls loadRoom on
 * success; the post requests then pass it through requireHost, while getLobby hands it on as it
 * is. Squad units come from the unit manager, not from the reply: slot 0 feeds userUnits and slot
 * 1 feeds backupUserUnits. The class has no data fields of its own, so the room belongs to the
 * caller.
 */
#include "data/coop/LobbyManager.h"

#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

#include <algorithm>

namespace {

using RoomAnswer = ManagerRequest::Data<RoomData>;

constexpr int kDefaultStageId = 1100;
constexpr const char* kPlaceholderPasscode = "-----";
constexpr int kFirstSlot = 0;
constexpr int kBackupSlot = 1;

RoomAnswer requireHost(RoomAnswer answer)
{
    // A failed answer carries a default room, whose hostUid is also -1. Testing the status first
    // keeps its own code and message from being overwritten here.
    if (answer.status.ok() && answer.value.hostUid < 0) {
        answer.status.code = ManagerRequest::Status::Failed;
        answer.status.message = "Invalid room data";
    }
    return answer;
}

void addOwnUnit(std::vector<UserUnit>& units, int slot)
{
    if (const UserUnit own = unitManager().getMissionSquadUserUnit(slot); own.userUnitId > 0)
        units.push_back(own);
}

void replaceOwnUnit(std::vector<UserUnit>& units, int slot)
{
    // Matches on the player's uid, so entries of other players stay untouched. An empty slot
    // changes nothing, and a list without an entry for the player gains none.
    if (const UserUnit own = unitManager().getMissionSquadUserUnit(slot); own.userUnitId > 0)
        std::ranges::replace(units, own.uid, own, &UserUnit::uid);
}

} // namespace

LobbyManager::LobbyManager()
{
    Util::log("MultiplayerManager singleton instance is created.", true);
}

LobbyManager* LobbyManager::getInstance()
{
    // Built on the first call and kept until the program ends, so the pointer captured by waiting
    // request callbacks stays valid until then.
    static LobbyManager instance;
    return &instance;
}

void LobbyManager::postLobby(int stageId, RoomType roomType, RoomCallback callback)
{
    NetworkRequest::postLobby(stageId, roomType, [this, callback](Success* success, Error* error) {
        RoomAnswer answer = readAnswer(success, error, "post_lobby");
        // loadRoom fills in no units, so the host's own are added before the callback sees the
        // room.
        if (answer.status.ok())
            setSelectedUserUnit(answer.value);
        callback(requireHost(answer));
    });
}

void LobbyManager::postJoinPrivate(const std::string& password, RoomCallback callback)
{
    NetworkRequest::postJoinPrivate(password, [this, callback](Success* success, Error* error) {
        callback(requireHost(readAnswer(success, error, "post_join_private")));
    });
}

void LobbyManager::postJoinPublic(RoomCallback callback)
{
    NetworkRequest::postJoinPublic([this, callback](Success* success, Error* error) {
        callback(requireHost(readAnswer(success, error, "post_join_public")));
    });
}

void LobbyManager::postCloseLobby(const std::string& roomId, RoomCallback callback)
{
    NetworkRequest::postCloseLobby(roomId, [this, callback](Success* success, Error* error) {
        callback(requireHost(readAnswer(success, error, "post_close_lobby")));
    });
}

void LobbyManager::getLobby(const std::string& password, RoomCallback callback)
{
    NetworkRequest::getLobby(password, [this, callback](Success* success, Error* error) {
        // Without requireHost, a room that names no host still arrives as a success, with hostUid
        // -1.
        callback(readAnswer(success, error, "get_lobby"));
    });
}

RoomAnswer LobbyManager::readAnswer(const Success* success, const Error* error, const std::string& tag) const
{
    const ManagerRequest::Status status = ManagerRequest::getStatus(success, error, tag);
    // The reply is read only after the status proves ok. Otherwise the value is a default room, so
    // callers must look at the status first.
    return {status.ok() ? loadRoom(success->value) : RoomData(), status};
}

RoomData LobbyManager::loadRoom(const eng::Value& data) const
{
    const auto member = [&](const char* key, const eng::Value& fallback) {
        return data[key].isNull() ? fallback : data[key];
    };
    RoomData room;
    room.stageId = member("stage_id", kDefaultStageId).asInt();
    room.roomId = member("room", "dummy_room_" + std::to_string(userManager().getUserData().uid)).asString();
    room.roomType = static_cast<RoomType>(member("room_type", static_cast<int>(RoomType::Private)).asInt());
    room.password = member("password", kPlaceholderPasscode).asString();
    // The fallback is the struct's own -1, which is what requireHost looks for: a post reply
    // without host_id therefore ends as Failed.
    room.hostUid = member("host_id", room.hostUid).asInt();

    Util::log("-------- loading room stage_id: " + std::to_string(room.stageId) + ", room: " + room.roomId +
                  ", room_type: " + std::to_string(static_cast<int>(room.roomType)) +
                  ", host_id: " + std::to_string(room.hostUid),
              false);
    return room;
}

void LobbyManager::setSelectedUserUnit(RoomData& room) const
{
    // Appends without clearing, so a second call on the same room would list the player's units
    // twice.
    addOwnUnit(room.userUnits, kFirstSlot);
    addOwnUnit(room.backupUserUnits, kBackupSlot);
}

RoomData LobbyManager::updateSelectedSquad(RoomData room) const
{
    replaceOwnUnit(room.userUnits, kFirstSlot);
    replaceOwnUnit(room.backupUserUnits, kBackupSlot);
    return room;
}
