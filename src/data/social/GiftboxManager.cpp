/*
 * Holds the gift box as one list and sends the requests that change it. No method edits a single
 * gift locally: claiming, deleting and marking as seen all wait for an answer, whose "delivery"
 * list then replaces the old one. A claim also hands the changed profile and units to their own
 * managers, so the three stay in step.
 */
#include "data/social/GiftboxManager.h"

#include "data/Answers.h"
#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "net/NetworkRequest.h"

using namespace eng;
using ManagerRequest::DataCallback;

namespace {

GiftItem loadGiftItem(const Value& row)
{
    // The order has to match the declaration order in GiftItem, as designated initialisers
    // require.
    return {.id = row["id"].asInt(),
            .uid = readIdOrNone(row, "uid"),
            .deliveryId = readIdOrNone(row, "delivery_id"),
            .locked = row["locked"].asBool(),
            .created = row["created"].asString(),
            .updated = row["updated"].asString(),
            .gameRewardId = readIdOrNone(row, "game_reward_id"),
            .qty = row["qty"].asInt(),
            .title = row["title"].asString(),
            .description = row["description"].asString(),
            .broadcast = row["broadcast"].asBool(),
            .deliveryStatus = row["delivery_status"].asInt()};
}

} // namespace

GiftboxManager& giftboxManager()
{
    return *dataManager().getGiftboxManager();
}

void GiftboxManager::loadUserMasterData(const Value& data)
{
    // The user data keeps the list under "user_delivery", whereas the answers to requests keep it
    // under "delivery" and go through applyDeliveries.
    setGiftbox(data["user_delivery"]);
}

void GiftboxManager::setGiftbox(const Value& rows)
{
    gifts_ = readRows(rows, loadGiftItem);
}

void GiftboxManager::applyDeliveries(const Value& answer)
{
    // Without a list in the answer the present gifts stay, instead of being replaced by whatever a
    // missing key would yield.
    if (answer.has("delivery"))
        setGiftbox(answer["delivery"]);
}

void GiftboxManager::claimGiftItem(int id, DataCallback<Value> onDone)
{
    const auto apply = [this](const Value& answer) {
        // Each part is checked on its own. An answer with "delivery" and "unit" but no "user_stat"
        // refreshes the gifts and the units and leaves the profile alone.
        applyDeliveries(answer);
        if (answer.has("user_stat"))
            userManager().setUserData(answer["user_stat"]);
        if (answer.has("unit"))
            unitManager().setUserUnits(answer["unit"]);
    };
    NetworkRequest::postClaimGift(id, answerWithValue(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}

void GiftboxManager::deleteGiftItem(int id, DataCallback<Value> onDone)
{
    const auto apply = std::bind_front(&GiftboxManager::applyDeliveries, this);
    NetworkRequest::postDeleteGift(id, answerWithValue(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}

void GiftboxManager::deleteAllGiftItem(DataCallback<Value> onDone)
{
    const auto apply = std::bind_front(&GiftboxManager::applyDeliveries, this);
    NetworkRequest::postDeleteAllGift(answerWithValue(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}

void GiftboxManager::seenGiftItem(const std::vector<int>& ids, DataCallback<Value> onDone)
{
    const auto apply = std::bind_front(&GiftboxManager::applyDeliveries, this);
    NetworkRequest::postSeenGift(ids, answerWithValue(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}
