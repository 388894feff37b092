// Requests about quests and co-op rooms.

#include "net/NetworkRequest.h"

#include "net/requests/ApiCall.h"

#include <utility>

namespace {

ApiCall allyCall(int stageId)
{
    return ApiCall::get("quest/ally").number("stage_id", stageId);
}

} // namespace

void NetworkRequest::getUserQuest(Callback callback, bool immediate)
{
    ApiCall::get("quest/user_quest").send(std::move(callback), immediate);
}

void NetworkRequest::getUserQuestAlly(Callback callback, bool immediate)
{
    ApiCall::get("quest/user_quest_ally").send(std::move(callback), immediate);
}

void NetworkRequest::postQuestEventUnlock(int eventType, Callback callback, bool immediate)
{
    ApiCall::post("quest/unlock_event").number("type", eventType).send(std::move(callback), immediate);
}

void NetworkRequest::getQuestBattle(int stageId, const std::string& uids, Callback callback, bool immediate)
{
    ApiCall::get("quest/stage_battle")
        .number("stage_id", stageId)
        .text("uids", uids)
        .send(std::move(callback), immediate);
}

void NetworkRequest::getQuestAlly(int stageId, Callback callback, bool useCache)
{
    allyCall(stageId).cached(useCache).send(std::move(callback));
}

void NetworkRequest::clearQuestAlly(int stageId)
{
    allyCall(stageId).forgetCachedAnswer();
}

void NetworkRequest::postQuestAttempt(int stageId, const std::string& questMode, Callback callback, bool immediate)
{
    ApiCall::post("quest/stage_attempt")
        .number("stage_id", stageId)
        .text("quest_mode", questMode)
        .send(std::move(callback), immediate);
}

void NetworkRequest::postQuestAttemptWithoutStamina(int stageId, int hostUid, Callback callback, bool immediate)
{
    ApiCall::post("quest/stage_attempt_without_stamina")
        .number("stage_id", stageId)
        .number("host_uid", hostUid)
        .send(std::move(callback), immediate);
}

void NetworkRequest::postQuestStageHost(int hostUid, const std::string& questMode, Callback callback)
{
    ApiCall::post("quest/stage_host")
        .number("host_uid", hostUid)
        .text("quest_mode", questMode)
        .send(std::move(callback));
}

void NetworkRequest::postQuestComplete(int stageId, const std::string& questMode, const std::string& miniGameItemIds,
                                       const std::string& miniGameQuantities, int speedClear,
                                       const std::string& userUnitIds, Callback callback, bool immediate)
{
    ApiCall::post("quest/stage_complete")
        .number("stage_id", stageId)
        .text("quest_mode", questMode)
        .text("mini_game_game_item_ids", miniGameItemIds)
        .text("mini_game_quantities", miniGameQuantities)
        .number("speed_clear", speedClear)
        .text("user_unit_ids", userUnitIds)
        .send(std::move(callback), immediate);
}

void NetworkRequest::postContinue(Callback callback)
{
    ApiCall::post("quest/continue").send(std::move(callback), /*immediate=*/true);
}

void NetworkRequest::getLobby(const std::string& password, Callback callback)
{
    ApiCall::get("multiplayer/lobby").text("password", password).send(std::move(callback));
}

void NetworkRequest::postLobby(int stageId, RoomType roomType, Callback callback)
{
    ApiCall::post("multiplayer/lobby")
        .number("stage_id", stageId)
        .number("game_type", static_cast<int>(roomType))
        .send(std::move(callback));
}

void NetworkRequest::postJoinPrivate(const std::string& password, Callback callback)
{
    ApiCall::post("multiplayer/join_private").text("password", password).send(std::move(callback));
}

void NetworkRequest::postJoinPublic(Callback callback)
{
    ApiCall::post("multiplayer/join_public").send(std::move(callback));
}

void NetworkRequest::postCloseLobby(const std::string& room, Callback callback)
{
    ApiCall::post("multiplayer/close_lobby").text("room", room).send(std::move(callback));
}
