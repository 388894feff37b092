// The login day, and the reward for coming back on each day of a week.

#include "data/user/UserManager.h"

#include "data/Answers.h"
#include "data/goal/GoalManager.h"
#include "engine/core/Clock.h"
#include "frame/BaseScene.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

#include <chrono>

using namespace eng;

bool UserManager::isNewLoginDate() const
{
    using namespace std::chrono;
    const seconds previousLogin(userData_.previousDailyLoginTimestamp);
    seconds dayStart = floor<days>(previousLogin) + hours(dailyLoginStartHour);
    if (previousLogin < dayStart)
        dayStart -= days(1);

    const seconds now(Clock::now());
    return now < dayStart || now >= dayStart + days(1);
}

void UserManager::checkDailyLogin(BaseScene* menuScene)
{
    if (!isNewLoginDate())
        return;
    Util::log("check daily login");
    if (menuScene)
        menuScene->showBacking(true);

    // Weak, because an expired session puts the answer off, and the reward counts even if the screen has gone by then.
    const auto onAnswer = [this, screen = Weak<BaseScene>(menuScene)](const ManagerRequest::Data<Value>& answer) {
        if (screen)
            screen->showBacking(false);
        if (answer.status.ok())
            applyDailyLogin(answer.value, screen);
    };
    NetworkRequest::getDailyLoginInfo(answerWithValue(__PRETTY_FUNCTION__, nullptr, onAnswer), true);
}

void UserManager::applyDailyLogin(const Value& answer, BaseScene* menuScene)
{
    const bool rewarded = answer["action"].asString() == ACTION_RECEIVED_CONSECUTIVE_LOGIN_REWARD;
    if (rewarded) {
        setUserData(answer["user"]);
        userData_.consecutiveLoginCounter = answer["consecutive_login_counter"].asInt();
        userData_.cumulativeLoginCounter = answer["cumulative_login_counter"].asInt();
        goalManager().loadUserGoal(answer["user_goals"]);
    }
    // Before the screen refreshes, so that it no longer sees a new login day.
    userData_.previousDailyLoginTimestamp = answer["previous_daily_login_timestamp"].asInt();

    if (rewarded && menuScene) {
        menuScene->refreshScene();
        showLoginRewardPopup(menuScene);
    }
}

void UserManager::showLoginRewardPopup(BaseScene* menuScene)
{
    routes().showLoginReward(menuScene);
}

void UserManager::loadConsecutiveLoginRewardData(const Value& days)
{
    loginRewards_ = {};
    for (const auto& [dayText, amounts] : days.asMap()) {
        const int day = Value(dayText).asInt();
        if (day < 1 || day > kLoginRewardDays)
            continue;
        for (const char* name : {"credit", "gacha_point", "premium"}) {
            if (amounts.has(name))
                loginRewards_[day - 1].emplace_back(name, amounts[name].asInt());
        }
    }
}

UserManager::LoginRewards UserManager::getConsecutiveLoginReward(int dayIndex) const
{
    return dayIndex >= 0 && dayIndex < kLoginRewardDays ? loginRewards_[dayIndex] : LoginRewards();
}
