#include "data/user/UserManager.h"

#include "data/Answers.h"
#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/tutorial/TutorialManager.h"
#include "data/user/RestoreId.h"
#include "engine/core/Clock.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/NativeBridge.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

using namespace eng;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace {

constexpr const char* kTutorialCompleteSent = "tutorial_complete_sent";

UserLevel readLevel(const Value& row)
{
    return {.level = row["level"].asInt(),
            .exp = row["exp"].asInt(),
            .staminaMax = row["stamina_max"].asInt(),
            .friendMax = row["friend_max"].asInt()};
}

RateTriggerData readRateTrigger(const Value& row)
{
    return {.id = row["id"].asInt(), .level = row["level"].asInt()};
}

void loadTutorialProgress(const Value& user)
{
    TutorialManager& tutorial = tutorialManager();
    tutorial.loadForcedTutorialStepData(user["tutorial_step_map"]);
    tutorial.setCurrentStep(ForcedTutorialId{user["tutorial_step"].asInt()});
    tutorial.loadTriggeredTutorialData(user["triggered_tutorial"]);
}

void rememberRestoreId(const std::string& restoreId)
{
    if (NativeBridge::getNativeUserProperty(kRestoreIdProperty).empty())
        NativeBridge::setNativeUserProperty(kRestoreIdProperty, restoreId);
    else
        Util::log("restore ID is already set in UserProperty");
}

} // namespace

UserManager& userManager()
{
    return *dataManager().getUserManager();
}

UserManager::UserManager()
{
    restoreIdentity();
}

void UserManager::loadMaster(const Value& master)
{
    loadUserLevel(master["user_level"]);
    loadRateTrigger(master["rate_trigger"]);
    loadAppUrl(master["app_url"]);
}

void UserManager::loadUserLevel(const Value& rows)
{
    levels_ = indexBy(readRows(rows, readLevel), &UserLevel::level, Keep::First);
}

void UserManager::loadRateTrigger(const Value& rows)
{
    rateTriggers_ = indexBy(readRows(rows, readRateTrigger), &RateTriggerData::level, Keep::First);
}

void UserManager::loadAppUrl(const Value& urls)
{
    appUrl = urls["google"].asString();
    eng::log(format("-------- loading app_url %s", appUrl.c_str()));
}

void UserManager::loadUserMasterData(const Value& data)
{
    if (data.has("user"))
        setUserData(data["user"]);
    loadUserRate(data["user_rate"]);
}

void UserManager::loadUserRate(const Value& rate)
{
    userRate_ = {.id = readIdOrNone(rate, "id"),
                 .uid = rate["uid"].asInt(),
                 .rateLater = rate["rate_later"].asInt(),
                 .rated = rate["rated"].asBool()};
}

void UserManager::setUserData(const Value& user)
{
    readProfile(user);
    dailyLoginStartHour = user["daily_login_start_hour"].asInt();
    loadConsecutiveLoginRewardData(user["consecutive_login_reward_map"]);
    loadTutorialProgress(user);
    reportFinishedTutorial();
    rememberRestoreId(userData_.restoreId);
    eng::log(format("-------- loading user uid: %d, name: %s, stamina: %d, squadInUse: %d", userData_.uid,
                    userData_.name.c_str(), userData_.stamina, userData_.squadInUse));
}

void UserManager::readProfile(const Value& user)
{
    UserData& data = userData_;
    data.name = user["name"].asString();
    data.restoreId = user["restore_id"].asString();
    data.inviteId = user["invite_id"].asString();
    data.uid = user["uid"].asInt();
    data.stamina = user["stamina"].asInt();
    data.staminaMax = user["stamina_max"].asInt();
    data.level = user["level"].asInt();
    data.gachaPoint = user["gacha_point"].asInt();
    data.exp = user["exp"].asInt();
    data.credit = user["credit"].asInt();
    data.walletPoint = user["wallet_point"].asInt();
    data.maxUnit = user["max_unit"].asInt();
    data.maxFriend = user["max_friend"].asInt();
    data.squadInUse = user["deck_in_use"].asInt();
    data.staminaUpdated = user["stamina_updated"].asInt();
    data.serverTimeOffset = static_cast<int>(user["server_time"].asInt() - Clock::now());
    data.consecutiveLoginCounter = user["consecutive_login_counter"].asInt();
    data.cumulativeLoginCounter = user["cumulative_login_counter"].asInt();
    data.previousDailyLoginTimestamp = user["previous_daily_login_timestamp"].asInt();
}

void UserManager::reportFinishedTutorial()
{
    const TutorialStep step = tutorialManager().getCurrentForcedTutorialStepData();
    if (step.completedStep != TutorialManager::lastTutorialStepId ||
        KeyValueStore::instance().getString(kTutorialCompleteSent, "no") == "yes")
        return;

    Util::log("[UserManager] Completed last step of tutorial. Notify this to server!");
    tutorialManager().postForcedTutorialStepCompletion(ForcedTutorialId::Complete, [](const auto& answer) {
        if (!answer.status.ok())
            return;
        Util::log("Tutorial complete info is sent.");
        KeyValueStore::instance().setString(kTutorialCompleteSent, "yes");
    });
}

void UserManager::forgetFinishedTutorial()
{
    KeyValueStore::instance().setString(kTutorialCompleteSent, "no");
}

void UserManager::syncUser(StatusCallback onDone)
{
    NetworkRequest::getUser(
        answerWithStatus(__PRETTY_FUNCTION__, std::bind_front(&UserManager::setUserData, this), std::move(onDone)));
}

Status UserManager::syncUser()
{
    return statusOfImmediate([this, tag = __PRETTY_FUNCTION__](StatusCallback onDone) {
        NetworkRequest::getUser(answerWithStatus(tag, std::bind_front(&UserManager::setUserData, this), onDone), true);
    });
}

void UserManager::postSquadOrderInUse(int squadOrder, StatusCallback onDone)
{
    NetworkRequest::postSquadOrderInUse(
        squadOrder,
        answerWithStatus(__PRETTY_FUNCTION__, std::bind_front(&UserManager::setUserData, this), std::move(onDone)));
}

UserLevel UserManager::getUserLevelByLevel(int level) const
{
    return findOrEmpty(levels_, level);
}

int UserManager::getMaxLevel() const
{
    return levels_.empty() ? -1 : levels_.rbegin()->second.level;
}

int UserManager::getCurrentExp(int level, int exp) const
{
    return exp - getUserLevelByLevel(level).exp;
}

int UserManager::getRequiredLevelUpExp(int level) const
{
    return getUserLevelByLevel(level + 1).exp - getUserLevelByLevel(level).exp;
}

bool UserManager::isRateUsTriggered(int level) const
{
    return rateTriggers_.contains(level) && !userRate_.rated;
}

void UserManager::postUserRate(bool rateLater, StatusCallback onDone)
{
    const auto apply = [this](const Value& answer) { loadUserRate(answer["user_rate"]); };
    NetworkRequest::postUserRate(rateLater, answerWithStatus(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}
