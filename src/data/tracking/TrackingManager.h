/*
 * Gathers what happens in the app and in battles for analytics. Launches, scenes, events, funnels,
 * timings and purchases are passed on as they are reported, whereas a battle is summed up: its
 * start, turns and continues only update stored counters, and its end sends them. trackQuestEnd
 * works out the arguments from a TrackedQuest, and trackQuestStage sends them.
 */
#pragma once

#include "data/tracking/TrackedQuest.h"
#include "data/tutorial/TutorialStep.h"
#include "net/ManagerRequest.h"

#include <cstdint>
#include <string>
#include <vector>

// Declared rather than included to keep the headers of the shop and the rooms out of this one. The
// enums can be declared this way because their underlying type is fixed, and it has to match their
// definitions.
struct AppsStoreProduct;
enum class QuestMode : std::int32_t;
enum class RoomType : std::int32_t;

/// The one gateway to analytics. Reports to the outside service obey the player's "enableTracking" property; the
/// quest counters and the summary for our own server do not.
class TrackingManager {
public:
    // trackEvent compares its arguments with some of these values to choose extra events, so
    // callers should pass the constants and not text of their own.
    static inline const std::string CATEGORY_ACCOUNT = "account";
    static inline const std::string CATEGORY_QUEST = "quest";
    static inline const std::string CATEGORY_QUEST_MULTI = "quest_multi";
    static inline const std::string CATEGORY_DATA_DOWNLOAD = "data_download";
    static inline const std::string CATEGORY_SERVER_REQUEST = "server_request";
    static inline const std::string CATEGORY_TUTORIAL = "tutorial";
    static inline const std::string ACTION_ACCOUNT_REGISTER = "register";
    static inline const std::string ACTION_ACCOUNT_LOGIN = "login";
    static inline const std::string ACTION_QUEST_START = "start";
    static inline const std::string ACTION_QUEST_START_GUEST = "start_guest";
    static inline const std::string ACTION_QUEST_COMPLETE = "complete";
    static inline const std::string ACTION_TUTORIAL_COMPLETE = "tutorial_complete";
    static inline const std::string LABEL_SUCCESS = "success";
    static inline const std::string LABEL_FAIL = "fail";
    static inline const std::string TIME_INITIAL_DATA = "initial_data";
    static inline const std::string TIME_INITIAL_MASTER_DATA = "initial_master_data";
    static inline const std::string TIME_INITIAL_USER_MASTER_DATA = "initial_user_master_data";
    static inline const std::string TIME_ASSET = "asset";
    // This and the next are keys in KeyValueStore, not names of events. Renaming one would lose
    // the count of a battle that is resumed later.
    static inline const std::string TRACK_QUEST_PLAYER_TURN = "track_quest_player_turn";
    static inline const std::string TRACK_QUEST_CONTINUE = "track_quest_continue";

    static TrackingManager* getInstance();

    /// The game uses the one behind getInstance().
    TrackingManager();

    // Opens the session that trackAppEnterBackground ends.
    void trackAppLaunch();
    void trackAppEnterBackground();
    void trackScene(const std::string& name);
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int value);
    void trackGameFunnel(const std::string& funnel, int stepId, const std::string& stepName,
                         const std::string& stepValue);
    /// Reports a step of the "TL_Tutorial" funnel.
    void trackTutorialStep(ForcedTutorialId step);
    /// `start` is the std::clock() at which the measured work began.
    void trackTime(const std::string& category, const std::string& name, long start);
    void trackPurchaseStart(const AppsStoreProduct& product);
    void trackPurchase(const std::string& transactionId, const AppsStoreProduct& product);

    /// A resumed battle keeps counting where it was interrupted.
    void trackQuestStart(bool isNewQuest);
    // Only counts; the number is sent by trackQuestEnd.
    void trackQuestContinue();
    void trackQuestPlayerTurn();
    void trackQuestEnd(const TrackedQuest& quest, TrackQuestStatus status);
    // `battleId` is -1 when the battle ended outside the stage's waves. `room` matters only for
    // multiplayer quests.
    void trackQuestStage(int stageId, QuestMode mode, RoomType room, int battleId, const std::string& result,
                         int totalTurns, int continues, const std::vector<int>& userUnitIds,
                         ManagerRequest::StatusCallback onDone);

private:
    // Set in the constructor and not changed by any method.
    bool enabled;
};

TrackingManager& trackingManager();
