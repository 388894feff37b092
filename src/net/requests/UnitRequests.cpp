// Requests about units, squads, items and goals.

#include "net/NetworkRequest.h"

#include "data/DataManager.h"
#include "frame/Util.h"
#include "net/requests/ApiCall.h"

#include <utility>

void NetworkRequest::getUserUnit(Callback callback, bool immediate)
{
    ApiCall::get("unit/unitmap").send(std::move(callback), immediate);
}

void NetworkRequest::getUserUnitCollection(Callback callback, bool immediate)
{
    ApiCall::get("unit/unit_collection")
        .traceAnswer("fetching user's unit collection success!", "cannot fetch user's unit collection.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::getSquad(Callback callback, bool immediate)
{
    ApiCall::get("deck/units").send(std::move(callback), immediate);
}

void NetworkRequest::postSquadUnit(int squadId, int squadOrder, int userUnitId, int unitOrder, Callback callback,
                                   bool immediate)
{
    auto call = ApiCall::post("deck/unit");
    if (squadId > 0)
        call.number("deckId", squadId);
    call.number("deckOrder", squadOrder)
        .number("userUnitId", userUnitId)
        .number("userUnitOrder", unitOrder)
        .reportFailure("Cannot post an unit in a squad.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::deleteSquad(int squadId, Callback callback, bool immediate)
{
    if (squadId <= 0) {
        Util::log("Caution, invalid squad Id in delete Squad call.", false);
        squadId = 0;
    }
    ApiCall::post("deck/delete")
        .number("deckId", squadId)
        .reportFailure("Cannot delete a squad.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::postUnitEnhancement(int targetId, const std::vector<int>& materialIds, bool tutorial,
                                         Callback callback, bool immediate)
{
    ApiCall::post("unit/enhance")
        .number("target", targetId)
        .ids("material", materialIds)
        .flag("tutorial", tutorial)
        .reportFailure("Cannot post an unit enhancement.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::postUnitDisposal(const std::vector<int>& userUnitIds, Callback callback, bool immediate)
{
    ApiCall::post("unit/sell")
        .ids("user_unit_id", userUnitIds)
        .reportFailure("Cannot post an unit sell.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::postUnitResetNew(const std::vector<int>& userUnitIds, Callback callback)
{
    ApiCall::post("unit/reset_new")
        .ids("user_unit_id", userUnitIds)
        .trace()
        .reportFailure("Cannot post a new request to reset a new flag of userunit.")
        .send(std::move(callback));
}

void NetworkRequest::postUnitUpdateLockStatus(int userUnitId, bool locked, Callback callback)
{
    ApiCall::post("unit/update_lock")
        .number("user_unit_id", userUnitId)
        .flag("lock_status", locked)
        .trace()
        .reportFailure("Cannot post a new request to update a lock flag of userunit.")
        .send(std::move(callback));
}

void NetworkRequest::postUnitMorph(int baseUserUnitId, bool inSquad, Callback callback, bool immediate)
{
    ApiCall::post("unit/morph")
        .number("base_user_unit_id", baseUserUnitId)
        .flag("is_in_squad", inSquad)
        .number("client_data_ver", dataManager().getDataVersion())
        .reportFailure("Cannot post unit morph.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::getUserItem(Callback callback, bool immediate)
{
    ApiCall::get("item/user_item").send(std::move(callback), immediate);
}

void NetworkRequest::postMorphMaterialUpgrade(int baseMaterialId, Callback callback, bool immediate)
{
    ApiCall::post("item/upgrade_morph_material")
        .number("base_material", baseMaterialId)
        .trace()
        .send(std::move(callback), immediate);
}

void NetworkRequest::getUserGoal(Callback callback)
{
    ApiCall::get("goal/user_goal").send(std::move(callback));
}

void NetworkRequest::postUserGoal(int goalId, Callback callback)
{
    ApiCall::post("goal/user_goal").number("goal_id", goalId).send(std::move(callback));
}
