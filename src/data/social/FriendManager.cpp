/*
 * Turns the server's friend data into FriendInfo records and sends the friend requests. Syncing
 * and searching pass a setter of this object as the step that applies the answer, so their results
 * land in the lists or in the last search. Inviting, declining, responding and unfriending pass no
 * such step, and their answers go to the caller's callback alone. The load of user data and the
 * sync both go through setFriendMap and so need the same layout.
 */
#include "data/social/FriendManager.h"

#include "data/Answers.h"
#include "data/DataManager.h"
#include "data/Tables.h"
#include "net/NetworkRequest.h"

#include <algorithm>

using namespace eng;
using ManagerRequest::DataCallback;
using ManagerRequest::StatusCallback;

namespace {

// Fields of UserUnit that are not assigned here keep their defaults.
UserUnit readLeader(const Value& row)
{
    UserUnit unit;
    unit.unitId = row["unit_id"].asInt();
    unit.level = row["unit_level"].asInt();
    unit.hp = row["hp"].asInt();
    unit.attack = row["attack"].asInt();
    unit.speed = row["speed"].asInt();
    unit.additiveHp = row["boost_hp"].asInt();
    unit.additiveAttack = row["boost_attack"].asInt();
    unit.additiveSpeed = row["boost_speed"].asInt();
    unit.loot = row["loot"].asInt();
    return unit;
}

FriendInfo parseFriend(const Value& row)
{
    // Designated initialisers must follow the order in which FriendInfo declares its fields, so a
    // reordering there has to be repeated here.
    return {.uid = row["uid"].asInt(),
            .inviteIdx = readIdOrNone(row, "invite_idx"),
            .name = row["name"].asString(),
            .level = row["level"].asInt(),
            .leaderUnit = readLeader(row["user_unit"])};
}

} // namespace

FriendManager& friendManager()
{
    return *dataManager().getFriendManager();
}

void FriendManager::setFriendMap(const Value& data)
{
    maxRequestNum = data["max_request_num"].asInt();
    friends = readRows(data["friend"], parseFriend);
    requests = readRows(data["request"], parseFriend);
}

void FriendManager::setSearchResult(const Value& answer)
{
    // "No match" is tested first and resets the result, which puts its uid back to -1. An answer
    // with neither that action nor a "user" leaves the previous result in place.
    if (answer["action"].asString() == notMatchAction)
        searchResult = {};
    else if (answer.has("user"))
        searchResult = parseFriend(answer["user"]);
}

bool FriendManager::isFriend(int uid) const
{
    // Looks at accepted friends only: a player who has merely sent a request gives false.
    return std::ranges::find(friends, uid, &FriendInfo::uid) != friends.end();
}

void FriendManager::syncFriends(StatusCallback onDone)
{
    // Binds the bare `this`, so the manager has to outlive the request.
    const auto apply = std::bind_front(&FriendManager::setFriendMap, this);
    NetworkRequest::getFriends(answerWithStatus(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}

void FriendManager::searchFriend(const std::string& inviteId, StatusCallback onDone)
{
    const auto apply = std::bind_front(&FriendManager::setSearchResult, this);
    NetworkRequest::getSearchFriend(inviteId, answerWithStatus(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}

void FriendManager::sendInvite(int uid, DataCallback<Value> onDone)
{
    NetworkRequest::postInviteFriend(uid, answerWithValue(__PRETTY_FUNCTION__, nullptr, std::move(onDone)));
}

void FriendManager::declineAll(DataCallback<Value> onDone)
{
    NetworkRequest::postInviteDeclineAll(answerWithValue(__PRETTY_FUNCTION__, nullptr, std::move(onDone)));
}

void FriendManager::respondInvite(int inviteIdx, const std::string& response, DataCallback<Value> onDone)
{
    NetworkRequest::postRespondInvite(inviteIdx, response,
                                      answerWithValue(__PRETTY_FUNCTION__, nullptr, std::move(onDone)));
}

void FriendManager::unFriend(int uid, DataCallback<Value> onDone)
{
    NetworkRequest::postUnfriend(uid, answerWithValue(__PRETTY_FUNCTION__, nullptr, std::move(onDone)));
}
