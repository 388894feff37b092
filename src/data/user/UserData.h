#pragma once

#include <string>

/// The player's identity and profile. Every "user" record from the server replaces all of it but the identity.
struct UserData {
    std::string uuid;
    std::string uupw;
    std::string name;
    std::string restoreId;
    std::string inviteId;
    int uid = 0;
    int stamina = 0;
    int staminaMax = 0;
    int level = 0;
    int gachaPoint = 0; ///< Summoning points.
    int exp = 0;        ///< In total, over all levels.
    int credit = 0;
    int walletPoint = 0; ///< Prism.
    int maxUnit = 0;
    int maxFriend = 0;
    int squadInUse = 0;
    int staminaUpdated = 0;   ///< Server time at which `stamina` was last right.
    int serverTimeOffset = 0; ///< Server time minus device time when the record arrived.
    int consecutiveLoginCounter = 0;
    int cumulativeLoginCounter = 0;
    int previousDailyLoginTimestamp = 0;
};

/// One row of the player-level table.
struct UserLevel {
    int level = -1;
    int exp = 0; ///< Total experience at which the level starts.
    int staminaMax = 0;
    int friendMax = 0;
};

/// A player level at which the rating prompt may appear.
struct RateTriggerData {
    int id = 0;
    int level = 0;
};

/// What the player has answered to the rating prompt.
struct UserRateData {
    int id = -1;
    int uid = 0;
    int rateLater = 0;
    bool rated = false;
};

/// What the log-in answer asks of this client.
struct UpdateInfo {
    std::string versionAction;
    std::string message;
    std::string updateUrl;
};
