// What the world says about players: how they start and advance, whom they meet, and what they are told.
#pragma once

#include "server/world/ItemRecords.h"
#include "server/world/UnitRecords.h"

#include <string>
#include <vector>

namespace server {

struct PlayerLevel {
    int id = 0;  ///< The level.
    int exp = 0; ///< The total at which the level starts.
    int energy = 0;
    int friends = 0;
};

struct LoginReward {
    int credits = 0;
    int summonPoints = 0;
    int prism = 0;
};

/// What a goal's targets mean: stage ids that must all be cleared for the two stage triggers, otherwise one count.
enum class GoalTrigger {
    SoloStage = 101,
    SoloClears = 102,
    CoopClears = 103,
    CoopStage = 104,
    Summons = 201,
    Enhancements = 202,
    FriendRequests = 301,
    Friends = 302,
    LoginDays = 401,
};

struct Goal {
    int id = 0;
    std::string name;
    GoalTrigger trigger = GoalTrigger::SoloStage;
    std::vector<int> targets;
    int unlockedBy = 0;
    Prize prize;
};

struct Gift {
    std::string title;
    std::string description;
    Prize prize;
};

/// What a new account holds. Its leader's morph cost comes on top.
struct NewPlayer {
    std::vector<int> leaderIds;
    std::vector<int> squadMateIds;
    std::vector<int> spareUnitIds;
    int credits = 0;
    int summonPoints = 0;
    int prism = 0;
    int unitCapacity = 0;
    std::vector<Gift> gifts;
};

/// Prices in Prism, and the other single numbers of the rules.
struct Rules {
    int continuePrice = 0;
    int refillPrice = 0;
    int expansionPrice = 0;
    int expansionSlots = 0;
    int maxUnitCapacity = 0;
    int eventUnlockPrice = 0;
    int eventUnlockSeconds = 0;
    int friendAllyPoints = 0;
    int strangerAllyPoints = 0;
    int maxFriendRequests = 0;
    int dayStartHour = 0;
    double sameElementExpRate = 1;
    std::vector<int> ratePromptLevels;
    std::string appUrl;
};

/// A player who lives in every world, so that nobody lacks an ally or a friend.
struct Resident {
    int id = 0;
    std::string name;
    std::string inviteId;
    int level = 0;
    int unitId = 0;
    int unitLevel = 0;
    bool greetsNewcomers = false; ///< Sends each new player a friend request.
};

struct InviteCampaign {
    int id = 0;
    std::string name;
    std::string codePrefix;
    std::string message;
    std::string banner;
    int maxRewardedInvites = 0;
    Gift inviteeGift;
    Gift inviterGift;
};

struct Article {
    int id = 0;
    std::string title;
    std::string category;
    std::string content;
    std::string date;
    std::string picture;
};

struct HelpTopic {
    int id = 0;
    std::string title;
    std::string content;
};

struct Reminder {
    int id = 0;
    std::string type;
    std::string message;
    int dayOfWeek = 0; ///< 1 Sunday to 7 Saturday, 8 daily.
    std::string timeOfDay;
};

} // namespace server
