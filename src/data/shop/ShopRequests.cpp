// The shop's requests to the server.

#include "data/shop/ShopManager.h"

#include "data/Answers.h"
#include "data/Tables.h"
#include "data/goal/GoalManager.h"
#include "data/item/ItemManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/ProfileUpdate.h"
#include "data/user/UserManager.h"
#include "engine/core/Log.h"
#include "net/NetworkRequest.h"
#include "platform/Settings.h"

#include <set>

using namespace eng;
using ManagerRequest::Data;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace {

/// For a purchase that changes only the profile.
ServerCallback answerWithProfile(const std::string& tag, StatusCallback onDone)
{
    // The tag and the callback are captured by copy, because the answer may arrive after this
    // function has returned. The profile is applied before onDone runs, so the caller then reads
    // the new balances. onDone is called after a failure too.
    return answerWithValue(tag, nullptr, [tag, onDone](Data<Value> answer) {
        if (answer.status.ok() && !applyPaidProfile(answer.value, answer.status))
            eng::log(tag + ": empty user data returned to sync");
        onDone(answer.status);
    });
}

/// For a purchase that may grant anything.
ServerCallback answerWithGoods(const std::string& tag, ShopManager* shop, StatusCallback onDone)
{
    // Binds the plain shop pointer, so the shop manager must outlive any request that is still
    // waiting for its answer.
    return answerWithStatus(tag, std::bind_front(&ShopManager::updateShopUser, shop), std::move(onDone));
}

void applyProfileAndUnits(const Value& answer)
{
    userManager().setUserData(answer["user"]);
    unitManager().setUserUnits(answer["user_unit"]);
    unitManager().setUserUnitCollections(answer["user_unit_collection"]);
}

// Checked before anything is applied, so an incomplete summon leaves the player's records as they
// were. The goals and the unit collection are not required here.
bool isCompleteSummon(const Value& answer)
{
    return !answer["unit_ids"].asList().empty() && !answer["user"].asMap().empty() &&
           !answer["user_unit"].asList().empty();
}

std::vector<ResultUnit> applySummon(const Value& answer)
{
    // Judged before the answer's collection is applied, which already holds these units.
    std::vector<ResultUnit> results;
    // Makes a unit that comes twice in one summon count as new only the first time. With neither
    // unit owned before, ids 7, 7, 9 give new, not new, new.
    std::set<int> seen;
    for (const int unitId : readInts(answer["unit_ids"]))
        results.push_back({unitId, seen.insert(unitId).second && unitManager().isNewCollection(unitId)});

    // The results are finished by now, so the collections can be replaced without changing which
    // units were marked as new.
    applyProfileAndUnits(answer);
    goalManager().loadUserGoal(answer["user_goal"]);
    return results;
}

} // namespace

// Also the handler that answerWithGoods binds for purchases. The purchase history has to be
// renewed along with the goods, because checkActiveSaleItem reads its counts to decide whether an
// item is sold out.
void ShopManager::updateShopUser(const Value& answer)
{
    applyProfileAndUnits(answer);
    itemManager().loadUserItem(answer["user_item"]);
    goalManager().loadUserGoal(answer["user_goal"]);
    loadPurchaseHistory(answer["purchase_history"]);
}

void ShopManager::postSummon(int gachaItemId, ManagerRequest::DataCallback<std::vector<ResultUnit>> onDone)
{
    const auto onAnswer = [onDone](Data<Value> answer) {
        Status& status = answer.status;
        // An exchange that succeeded but brought no complete summon is turned into a failure, so
        // the caller gets an error message instead of an empty result that looks like success.
        if (status.ok() && !isCompleteSummon(answer.value)) {
            status.code = Status::Failed;
            status.message = "Error during pod wrap. Please contact customer support for assistance at " +
                             platform::Settings::current().supportAddress;
        }
        // applySummon runs while the argument is being built, so units, profile and goals are
        // already up to date when onDone is called. A failure hands over an empty list with the
        // status.
        onDone({status.ok() ? applySummon(answer.value) : std::vector<ResultUnit>(), status});
    };
    NetworkRequest::postSummon(gachaItemId, answerWithValue("post_summon", nullptr, onAnswer));
}

void ShopManager::postStaminaRecover(StatusCallback onDone)
{
    NetworkRequest::postStaminaRecover(answerWithProfile("post_stamina_recover", std::move(onDone)));
}

void ShopManager::postExpandInventory(StatusCallback onDone)
{
    NetworkRequest::postExpandInventory(answerWithProfile("post_expand_inventory", std::move(onDone)));
}

Status ShopManager::postContinue()
{
    // statusOfImmediate supplies the callback and returns the status it receives. This relies on
    // NetworkRequest::postContinue giving its answer before it returns, unlike requests that
    // report through a caller's onDone.
    return statusOfImmediate(
        [](StatusCallback onDone) { NetworkRequest::postContinue(answerWithProfile("post_continue", onDone)); });
}

void ShopManager::postSaleItemPurchase(int saleItemId, StatusCallback onDone)
{
    NetworkRequest::postSaleItemPurchase(saleItemId, answerWithGoods("post_sale_item_purchase", this, onDone));
}

void ShopManager::postLimitedTimePurchase(int saleItemId, StatusCallback onDone)
{
    NetworkRequest::postLimitedTimePurchase(saleItemId, answerWithGoods("post_limited_time_purchase", this, onDone));
}

void ShopManager::postLimitedTimeViewed(int saleItemId, StatusCallback onDone)
{
    // The answer replaces the whole countdown table, viewed marks included, so
    // getActiveNewLimitedTimeSaleItem can move on to the next unseen offer.
    const auto apply = [this](const Value& answer) { loadUserSaleItemCountdown(answer["user_sale_item_countdown"]); };
    NetworkRequest::postLimitedTimeViewed(saleItemId, answerWithStatus("post_limited_time_viewed", apply, onDone));
}

void ShopManager::postStartSaleItemPurchaseRealMoney(int saleItemId, StatusCallback onDone)
{
    // Nothing is applied at the start of a store payment, and the caller learns only the status.
    // The player's goods and purchase history change with the answer to the end request.
    NetworkRequest::postStartSaleItemPurchaseRealMoney(
        saleItemId, answerWithStatus("post_start_sale_item_purchase_real_money", nullptr, onDone));
}

void ShopManager::postEndSaleItemPurchaseRealMoney(int saleItemId, const std::string& orderStatus,
                                                   StatusCallback onDone)
{
    // The order status tells the server how the store payment ended, be it success, cancel or
    // fail. What the player then owns is taken from the server's answer and not worked out from
    // that text.
    NetworkRequest::postEndSaleItemPurchaseRealMoney(
        saleItemId, orderStatus, answerWithGoods("post_end_sale_item_purchase_real_money", this, onDone));
}

void ShopManager::postStartLimitedTimePurchaseRealMoney(int saleItemId, StatusCallback onDone)
{
    // Limited-time offers follow the same two steps as sale items but use requests of their own,
    // so the start and the end must come from the same pair.
    NetworkRequest::postStartLimitedTimePurchaseRealMoney(
        saleItemId, answerWithStatus("post_start_limited_time_purchase_real_money", nullptr, onDone));
}

void ShopManager::postEndLimitedTimePurchaseRealMoney(int saleItemId, const std::string& orderStatus,
                                                      StatusCallback onDone)
{
    // Goes through updateShopUser like the purchases made without a store payment, so units,
    // items, goals and limits are renewed in the same way.
    NetworkRequest::postEndLimitedTimePurchaseRealMoney(
        saleItemId, orderStatus, answerWithGoods("post_end_limited_time_purchase_real_money", this, onDone));
}
