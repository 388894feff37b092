/*
 * Sends the quest requests and applies their answers before the caller hears of them. Each method
 * pairs its request with a function that loads or reads a successful answer, wraps both that and
 * the caller's callback in one of the `answerWith...` helpers, and passes the result to
 * `NetworkRequest`. A callback therefore finds the progress and profile already up to date. The
 * functions that load into this manager hold `this`, so it must outlive its pending requests.
 * Around a stage, the offered allies are forgotten once the attempt is answered, and completion
 * brings the rewards.
 */
#include "data/quest/QuestManager.h"

#include "data/Answers.h"
#include "data/Tables.h"
#include "data/social/FriendManager.h"
#include "data/tracking/TrackingManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

#include <memory>

using namespace eng;
using ManagerRequest::Data;
using ManagerRequest::DataCallback;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace {

/// Hands `onDone` the result that `read` makes of a successful answer. `read` may also fail the status.
template <typename Result, typename Read>
ServerCallback answerWithResult(std::string tag, Read read, DataCallback<Result> onDone)
{
    // The `{}` leaves the apply step empty. The work is done in `read` instead, which also gets
    // the status and so can still turn a successful answer into a failure.
    return answerWithValue(std::move(tag), {}, [read, onDone = std::move(onDone)](const Data<Value>& answer) {
        Data<Result> result{.status = answer.status};
        // After a failed exchange `read` is skipped, and `onDone` gets the status with a default
        // value. When `read` itself fails the status, its value is passed on too, so a caller must
        // look at the status first.
        if (result.status.ok())
            result.value = read(answer.value, result.status);
        if (onDone)
            onDone(std::move(result));
    });
}

// Used by the readers for an exchange that succeeded but brought nothing usable. The message
// travels to the caller with the status.
void fail(Status& status, std::string message)
{
    status.code = Status::Failed;
    status.message = std::move(message);
}

void trackStage(QuestMode mode, const std::string& action, int stageId)
{
    // Every mode but `Solo`, `None` included, is tracked as co-op.
    const std::string& category =
        mode == QuestMode::Solo ? TrackingManager::CATEGORY_QUEST : TrackingManager::CATEGORY_QUEST_MULTI;
    TrackingManager::getInstance()->trackEvent(category, action, std::to_string(stageId), 0);
}

/// An attempt uses up the allies that were offered for the stage, whether it succeeds or not.
StatusCallback afterForgettingAllies(int stageId, StatusCallback onDone)
{
    return [stageId, onDone = std::move(onDone)](const Status& status) {
        // The allies are cleared before the callback runs, so a callback that asks for allies
        // again is not given the used ones.
        QuestManager::clearQuestAlly(stageId);
        if (onDone)
            onDone(status);
    };
}

// Serves both forms of `getQuestBattleByStageId`, which differ in `immediate` and in the message.
// `messageWhenEmpty` is kept as a bare pointer until the answer arrives, so it must point to text
// that lives that long, such as the literals that both callers pass.
void requestBattle(int stageId, const std::vector<int>& uids, bool immediate, const char* messageWhenEmpty,
                   DataCallback<QuestBattleData> onDone)
{
    const auto read = [messageWhenEmpty](const Value& answer, Status& status) {
        // A successful exchange can still bring an empty map. That is reported as a failure, so
        // that the caller does not start a battle made of default values.
        if (!answer.asMap().empty())
            return QuestManager::loadQuestBattle(answer);
        fail(status, messageWhenEmpty);
        return QuestBattleData{};
    };
    NetworkRequest::getQuestBattle(stageId, Util::vectorToCommaString(uids),
                                   answerWithResult("get_quest_battle_by_stage_id", read, std::move(onDone)),
                                   immediate);
}

} // namespace

// The common path of `syncUserQuest` and `asyncUserQuest`: the two differ only in `immediate` and
// in how the status gets back to the caller.
void QuestManager::requestProgress(bool immediate, StatusCallback onDone)
{
    const auto apply = [this](const Value& answer) { loadProgress(answer); };
    NetworkRequest::getUserQuest(answerWithStatus("sync_user_quest", apply, std::move(onDone)), immediate);
}

Status QuestManager::syncUserQuest()
{
    return statusOfImmediate([this](StatusCallback onDone) { requestProgress(true, std::move(onDone)); });
}

void QuestManager::asyncUserQuest(StatusCallback onDone)
{
    requestProgress(false, std::move(onDone));
}

// Despite its name, this reports through a callback, where `syncUserQuest` returns its status. It
// replaces only the list of today's allies.
void QuestManager::syncUserQuestAlly(StatusCallback onDone)
{
    const auto apply = [this](const Value& answer) { loadUserQuestAlly(answer); };
    NetworkRequest::getUserQuestAlly(answerWithStatus("sync_user_quest_ally", apply, std::move(onDone)));
}

void QuestManager::postQuestStageHost(int hostUid, QuestMode mode, StatusCallback onDone)
{
    // The answer holds nothing to load, so the apply step is empty and only the status is passed
    // on.
    NetworkRequest::postQuestStageHost(hostUid, getQuestModeStr(mode),
                                       answerWithStatus("post_quest_stage_host", {}, std::move(onDone)));
}

void QuestManager::postQuestAttempt(int stageId, QuestMode mode, StatusCallback onDone)
{
    Util::log("---------- post_quest_attempt_with_stamina: quest_mode: " + getQuestModeStr(mode));
    // Runs only for a successful answer, so a refused attempt changes neither the progress nor the
    // profile and is not tracked as a start. The profile is loaded because this attempt costs
    // energy.
    const auto apply = [this, stageId, mode](const Value& answer) {
        loadProgress(answer["user_quest"]);
        userManager().setUserData(answer["user"]);
        trackStage(mode, TrackingManager::ACTION_QUEST_START, stageId);
    };
    NetworkRequest::postQuestAttempt(
        stageId, getQuestModeStr(mode),
        answerWithStatus("post_quest_attempt", apply, afterForgettingAllies(stageId, std::move(onDone))));
}

void QuestManager::postQuestAttemptWithoutStamina(int stageId, int hostUid, StatusCallback onDone)
{
    const auto tag = "post_quest_attempt_without_stamina";
    // No profile is loaded here, since a guest pays no energy. The mode is fixed to `Multi`, and
    // the start has its own action, which keeps it apart from those sent by `postQuestAttempt`.
    const auto apply = [this, stageId](const Value& answer) {
        loadProgress(answer["user_quest"]);
        trackStage(QuestMode::Multi, TrackingManager::ACTION_QUEST_START_GUEST, stageId);
    };
    NetworkRequest::postQuestAttemptWithoutStamina(
        stageId, hostUid, answerWithStatus(tag, apply, afterForgettingAllies(stageId, std::move(onDone))));
}

void QuestManager::postQuestUnlockEvent(EventType type, DataCallback<Value> onDone)
{
    // Either part may be absent, and then the data held so far stays. The caller gets the whole
    // answer as well.
    const auto apply = [this](const Value& answer) {
        if (answer.has("user"))
            userManager().setUserData(answer["user"]);
        if (answer.has("event"))
            loadUserEventLockStatus(answer["event"]);
    };
    NetworkRequest::postQuestEventUnlock(static_cast<int>(type),
                                         answerWithValue("post_quest_unlock_event", apply, std::move(onDone)));
}

QuestAllyData QuestManager::loadQuestAlly(const Value& row) const
{
    QuestAllyData ally{row["uid"].asInt(), row["name"].asString(), row["level"].asInt(), row["gacha_point"].asInt()};
    // The last two values come from what the managers know now, not from the row. If uid 42 is
    // among today's allies, `isNewDailyAlly(42)` is false, so today's allies and the friend list
    // should be loaded before allies are read.
    const OwnershipData owner{ally.uid, ally.name, ally.level, friendManager().isFriend(ally.uid),
                              isNewDailyAlly(ally.uid)};
    ally.unit = UnitManager::loadUserUnit(row["user_unit"], owner);
    Util::log(format("-------- loading quest_ally uid: %d, name: %s, level: %d, gacha_point: %d", ally.uid,
                     ally.name.c_str(), ally.level, ally.gachaPoint));
    return ally;
}

void QuestManager::getQuestAllies(int stageId, DataCallback<std::vector<QuestAllyData>> onDone)
{
    const auto read = [this, stageId](const Value& answer, Status& status) {
        if (answer.asList().empty()) {
            Util::log("get_quest_ally: Empty allies, no ally support");
            fail(status, "No allies available at this time. Please try again later.");
            // Otherwise trying again would only bring the same empty list back from the cache.
            clearQuestAlly(stageId);
        }
        // An empty answer gets here too, and gives an empty list beside the failed status.
        return readRows(answer, [this](const Value& row) { return loadQuestAlly(row); });
    };
    NetworkRequest::getQuestAlly(stageId, answerWithResult("get_quest_ally", read, std::move(onDone)), true);
}

void QuestManager::clearQuestAlly(int stageId)
{
    NetworkRequest::clearQuestAlly(stageId);
}

Data<QuestBattleData> QuestManager::getQuestBattleByStageId(int stageId, const std::vector<int>& uids)
{
    // Shared, because an answer that has to wait for a new login arrives after this has returned.
    const auto result = std::make_shared<Data<QuestBattleData>>();
    requestBattle(stageId, uids, true, "Error launching the mission. Please try again later.",
                  [result](Data<QuestBattleData> answer) { *result = std::move(answer); });
    // If no answer has come by now, this is still the default `Data`. A late answer then fills
    // only the shared object, and the caller does not see it.
    return *result;
}

void QuestManager::getQuestBattleByStageId(int stageId, const std::vector<int>& uids,
                                           DataCallback<QuestBattleData> onDone)
{
    requestBattle(stageId, uids, false, "get_quest_battle_by_stage_id: Invalid data", std::move(onDone));
}

void QuestManager::postQuestComplete(int stageId, QuestMode mode, const std::map<int, int>& miniGameItems,
                                     int speedClear, const std::vector<int>& userUnitIds,
                                     DataCallback<QuestCompleteRewardData> onDone)
{
    // The level-up screen compares the profile from before the answer with the one after it.
    userManager().setOldUserData(userManager().getUserData());

    // The request takes the item ids and their quantities as two separate texts, so the map is
    // split here.
    std::string itemIds;
    std::string quantities;
    Util::mapToCommaString(miniGameItems, itemIds, quantities);
    const auto read = [this, stageId, mode](const Value& answer, Status&) {
        // With these two calls swapped, a unit won for the first time would already be in the
        // collection and would come back with `isNew` false.
        const QuestCompleteRewardData rewards = getQuestCompleteRewards(answer);
        updateQuestCompletedUser(answer);
        trackStage(mode, TrackingManager::ACTION_QUEST_COMPLETE, stageId);
        return rewards;
    };
    NetworkRequest::postQuestComplete(stageId, getQuestModeStr(mode), itemIds, quantities, speedClear,
                                      Util::vectorToCommaString(userUnitIds),
                                      answerWithResult("post_quest_complete", read, std::move(onDone)));
}
