#pragma once

#include "data/user/UserData.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

class BaseScene;

/// The player's account and profile: identity, log-in, energy, levels, the daily login and the rating prompt.
class UserManager {
public:
    /// One day's rewards as (name, amount); the names are "credit", "gacha_point" and "premium".
    using LoginRewards = std::vector<std::pair<std::string, int>>;

    static constexpr int kLoginRewardDays = 7;
    static constexpr int kSecondsPerStamina = 180;

    static inline const std::string CLIENT_OUT_OF_DATE = "client_version_out_of_date";
    static inline const std::string CLIENT_TOO_NEW = "client_version_too_new";
    static inline const std::string TUTORIAL_STATUS_LEADER_SELECT = "redirect_leader_select";
    static inline const std::string TUTORIAL_STATUS_GENERATE_UUID = "generate_uuid";
    static inline const std::string TUTORIAL_STATUS_COMPLETE = "complete";
    static inline const std::string TUTORIAL_STATUS_COMPLETED_USER_CREATION = "completed_user_creation";
    static inline const std::string TUTORIAL_HOME_TAP_MISSION = "tutorial_tap_home";
    static inline const std::string ACTION_RECEIVED_CONSECUTIVE_LOGIN_REWARD = "received_consecutive_login_reward";
    static inline const std::string ACTION_NO_LOGIN_REWARD = "no_login_reward";

    /// Reads the stored identity.
    UserManager();

    // Account

    /// Makes a new identity in the profile; saveAuthProperties() stores it.
    void createUUID();
    static std::string createSignature(const std::string& uuid, const std::string& password, const std::string& key);
    void saveAuthProperties();
    void clearAuthProperties();
    void logIn(ManagerRequest::DataCallback<UpdateInfo> onLogIn);
    void createAccount(const std::string& uuid, const std::string& uupw, const std::string& name, int leaderUnitId,
                       ManagerRequest::DataCallback<eng::Value> onCreated);

    // Profile

    void loadMaster(const eng::Value& master);
    void loadUserMasterData(const eng::Value& data);
    UserData getUserData() const { return userData_; }
    /// Replaces the profile and the tutorial progress with a "user" record.
    void setUserData(const eng::Value& user);
    /// The profile as it was before the last quest completion.
    UserData getOldUserData() const { return oldUserData_; }
    void setOldUserData(UserData data) { oldUserData_ = std::move(data); }
    void syncUser(ManagerRequest::StatusCallback onDone);
    /// Blocks for the exchange.
    ManagerRequest::Status syncUser();
    void postSquadOrderInUse(int squadOrder, ManagerRequest::StatusCallback onDone);

    // Daily login

    bool isNewLoginDate() const;
    /// On a new login day, blocks to collect the day's reward and presents it on the menu screen (which may be null).
    void checkDailyLogin(BaseScene* menuScene);
    void showLoginRewardPopup(BaseScene* menuScene);
    /// Days count from 0; empty outside the week.
    LoginRewards getConsecutiveLoginReward(int dayIndex) const;

    // Energy

    /// Adds the points that have come back since the profile was last right.
    void recoverStamina();
    /// Seconds to the next point; negative when one is due and not yet applied.
    int getStaminaRecoveryTimeCountDown() const;
    int getFullStaminaRecoveryTimeCountDown() const;

    // Levels

    UserLevel getUserLevelByLevel(int level) const;
    int getMaxLevel() const;
    /// The part of a total experience that was gathered within the level.
    int getCurrentExp(int level, int exp) const;
    int getRequiredLevelUpExp(int level) const;

    // Rating

    UserRateData getUserRate() const { return userRate_; }
    bool isRateUsTriggered(int level) const;
    void postUserRate(bool rateLater, ManagerRequest::StatusCallback onDone);
    std::string getAppUrl() const { return appUrl; }

private:
    void restoreIdentity();
    void readProfile(const eng::Value& user);
    void reportFinishedTutorial();
    static void forgetFinishedTutorial();
    void applyDailyLogin(const eng::Value& answer, BaseScene* menuScene);
    void loadConsecutiveLoginRewardData(const eng::Value& days);
    void loadUserLevel(const eng::Value& rows);
    void loadRateTrigger(const eng::Value& rows);
    void loadAppUrl(const eng::Value& urls);
    void loadUserRate(const eng::Value& rate);

    UserData userData_;
    UserData oldUserData_;
    UserRateData userRate_;
    int dailyLoginStartHour = 0;
    std::array<LoginRewards, kLoginRewardDays> loginRewards_;
    std::map<int, UserLevel> levels_;
    std::map<int, RateTriggerData> rateTriggers_;
    std::string appUrl;
};

UserManager& userManager();
