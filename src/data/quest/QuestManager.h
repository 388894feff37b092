#pragma once

#include "data/quest/QuestAllyData.h"
#include "data/quest/QuestBattleData.h"
#include "data/quest/QuestCompleteRewardData.h"
#include "data/quest/QuestEventData.h"
#include "data/quest/QuestMapData.h"
#include "data/quest/QuestProgressRecords.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// The quest world (maps, stages and events), the player's progress through it, and the requests that start and
/// finish a stage. Lookups return copies, and the empty record (id -1) for an unknown id.
class QuestManager {
public:
    // Keys of the key-value store, each followed by the texts stored under it.

    static inline const std::string QUEST_VIEW_PREFERENCE = "quest_view_preference";
    static inline const std::string QUEST_VIEW_PREFERENCE_PLANET = "planet";
    static inline const std::string QUEST_VIEW_PREFERENCE_LIST = "list";

    static inline const std::string QUEST_CURRENT_MODE = "quest_current_mode";
    static inline const std::string QUEST_CURRENT_MODE_QUEST_SOLO = "quest_current_mode_solo";
    static inline const std::string QUEST_CURRENT_MODE_QUEST_MULTI_HOST = "quest_current_mode_multi_host";
    static inline const std::string QUEST_CURRENT_MODE_QUEST_MULTI_NON_HOST = "quest_current_mode_multi_non_host";

    static inline const std::string QUEST_CURRENT_ROOM = "quest_room";
    static inline const std::string QUEST_CURRENT_ROOM_PUBLUC = "quest_room_public";
    static inline const std::string QUEST_CURRENT_ROOM_PRIVATE = "quest_room_private";

    // Keys of map ids.

    static inline const std::string QUEST_CURRENT_GRINDING_PLANET = "quest_current_grinding_planet";
    static inline const std::string QUEST_CURRENT_ACTIVE_PLANET = "quest_current_active_planet";

    // Keys of flags.

    static inline const std::string QUEST_START_FROM_RESUME = "quest_start_from_resume";
    static inline const std::string QUEST_ALLY_CACHED = "quest_ally_cached";
    static inline const std::string QUEST_FLAG_GO_TO_MAP_ON_RETURN = "quest_flag_go_to_mapscene_on_return_from_quest";
    static inline const std::string QUEST_FLAG_TRIGGER_LOOT_CHANCE_TUTORIAL = "quest_flag_trigger_loot_chance_tutorial";

    // Texts sent to the server.

    static inline const std::string QUEST_MODE_SOLO_PLAY = "soloplay";
    static inline const std::string QUEST_MODE_MULTI_PLAY = "multiplay";
    static inline const std::string BATTLE_STATUS_WIN = "win";
    static inline const std::string BATTLE_STATUS_LOSE = "lose";
    static inline const std::string BATTLE_STATUS_QUIT = "quit";

    // The world (QuestMasterLoading.cpp, QuestManager.cpp)

    void loadMaster(const eng::Value& master);
    static QuestBattleData loadQuestBattle(const eng::Value& answer);

    std::vector<QuestMapData> getQuestMap() const { return maps; }
    QuestMapData getQuestMapById(int mapId) const;
    QuestStageData getQuestStageById(int stageId) const;
    std::vector<Element> getElementByStageId(int stageId) const;
    /// The elements of all the map's stages, ascending, without repeats.
    std::vector<Element> getElementByMapId(int mapId) const;
    /// For each of the stage's elements, the element that is strong against it.
    std::vector<Element> getAdvantageElementsByStageId(int stageId) const;
    /// All zeros when the stage has no such reward.
    QuestStageRewardData getFirstRewardByStageId(int stageId, RewardTrigger trigger) const;
    static bool intersectElements(const std::vector<Element>& first, const std::vector<Element>& second);
    static std::string getQuestModeStr(QuestMode mode);

    // Events (QuestEvents.cpp)

    bool isQuestEvent(int mapId) const { return eventsByMap.contains(mapId); }
    /// The map's first event, whether it is on or not.
    QuestEventData getQuestEvent(int mapId) const;
    /// The map's first event that is on now.
    QuestEventData getActiveQuestEvent(int mapId) const;
    /// The event units of each event map.
    const std::map<int, std::vector<EventUnitData>>& getEventUnitsByMap() const { return eventUnitsByMap; }
    /// Seconds for which an event type stays open after it is bought.
    int getQuestUnlockedPeriod() const { return questUnlockedPeriod; }
    int getQuestUnlockPrice() const { return questUnlockPrice; }
    /// Seconds since the player bought the type open; -1 when that never happened.
    int getLapseTimeSinceLastUnlocked(EventType type) const;
    bool isEventUnlocked(EventType type) const;
    /// Seconds until the event ends, or until its weekday does; -1 for no end.
    static int getExpireCountDown(const QuestEventData& event);
    static DayOfWeek getDayOfWeek(WeekDay weekDay);
    static std::string getDayOfWeekStr(DayOfWeek day);

    /// The map as an event shows it: under the event's name and picture, without the stages that are used up.
    QuestMapData getEventUpdatedQuestMap(QuestMapData map, const QuestEventData& event) const;
    /// The event maps that are on now, in display order. Events are the same in every mode.
    std::vector<QuestMapData> getActiveEvents(QuestMode mode) const;
    /// Of those, the weekday events that share an element with the list.
    std::vector<QuestMapData> getActiveElementalWeeklyEvents(QuestMode mode,
                                                             const std::vector<Element>& elements) const;
    static void sortActiveEvents(std::vector<QuestMapData>& events, const std::map<int, int>& displayOrderByMapId,
                                 const std::map<int, int>& secondsLeftByMapId);

    // What the player may play (QuestAvailability.cpp)

    /// The ids of the stages that must be cleared to clear the map, ascending. They are the same in every mode.
    std::vector<int> getRequiredStage(int mapId, QuestMode mode = QuestMode::Solo) const;
    /// The ids of all the map's cleared stages, ascending, whether they are in `required` or not.
    std::vector<int> getRequiredStageCleared(int mapId, const std::vector<int>& required = {}) const;
    std::vector<QuestStageData> getActiveStages(int mapId, QuestMode mode) const;
    /// The open planets, each with only the stages that it offers.
    std::vector<QuestMapData> getActiveMaps(QuestMode mode) const;
    /// Puts each weekday event before the last cleared map that shares an element with it.
    std::vector<QuestMapData> getActiveMapWithEvents(QuestMode mode, const std::vector<QuestMapData>& openMaps) const;

    // The player's progress (QuestProgress.cpp)

    void loadUserMasterData(const eng::Value& data);
    void loadUserQuest(const eng::Value& rows);
    void loadUserQuestAlly(const eng::Value& rows);
    void loadUserEventLockStatus(const eng::Value& rows);

    bool isStageCleared(int stageId) const;
    std::vector<UserQuestData> getUserQuestByMapId(int mapId, QuestMode mode) const;
    /// Clear counts by stage id, for the cleared stages of one map, or of all maps when the id is below 1.
    std::map<int, int> getClearMap(int mapId) const;
    int getClearedStageCountByMapId(int mapId) const;
    int getClearedMapCount() const;
    /// True when the player has not yet taken this ally along today.
    bool isNewDailyAlly(int uid) const { return !todayAllies.contains(uid); }
    static void saveLastActiveMapId(int mapId);
    static int getLastActiveMapId();

    // A cleared stage (QuestRewards.cpp)

    /// Call this before `updateQuestCompletedUser`, while the collection still tells which units are new.
    static QuestCompleteRewardData getQuestCompleteRewards(const eng::Value& answer);
    void updateQuestCompletedUser(const eng::Value& answer);
    static QuestLootUnitData createQuestLootUnit(int uid, const std::string& name, const UserUnit& unit,
                                                 int gameItemId);

    // Requests. Each applies a successful answer and then calls back once; the forms without a callback block for
    // one exchange with the server (QuestRequests.cpp)

    ManagerRequest::Status syncUserQuest();
    void asyncUserQuest(ManagerRequest::StatusCallback onDone);
    void syncUserQuestAlly(ManagerRequest::StatusCallback onDone);
    void postQuestStageHost(int hostUid, QuestMode mode, ManagerRequest::StatusCallback onDone);
    void postQuestAttempt(int stageId, QuestMode mode, ManagerRequest::StatusCallback onDone);
    /// A co-op guest's attempt, which costs no energy.
    void postQuestAttemptWithoutStamina(int stageId, int hostUid, ManagerRequest::StatusCallback onDone);
    void postQuestUnlockEvent(EventType type, ManagerRequest::DataCallback<eng::Value> onDone);
    /// The same allies are offered until the stage has been started or `clearQuestAlly` is called.
    void getQuestAllies(int stageId, ManagerRequest::DataCallback<std::vector<QuestAllyData>> onDone);
    static void clearQuestAlly(int stageId);
    ManagerRequest::Data<QuestBattleData> getQuestBattleByStageId(int stageId, const std::vector<int>& uids);
    void getQuestBattleByStageId(int stageId, const std::vector<int>& uids,
                                 ManagerRequest::DataCallback<QuestBattleData> onDone);
    /// `miniGameItems` holds quantities by game item id; `speedClear` is the turns taken against the boss.
    void postQuestComplete(int stageId, QuestMode mode, const std::map<int, int>& miniGameItems, int speedClear,
                           const std::vector<int>& userUnitIds,
                           ManagerRequest::DataCallback<QuestCompleteRewardData> onDone);

private:
    using EventFilter = std::function<bool(const QuestEventData&)>;

    void loadMap(const eng::Value& rows);
    void loadQuestEvent(const eng::Value& rows);
    void loadQuestEventUnit(const eng::Value& rows);
    void loadProgress(const eng::Value& progress);
    void requestProgress(bool immediate, ManagerRequest::StatusCallback onDone);
    QuestAllyData loadQuestAlly(const eng::Value& row) const;

    bool isEventOn(const QuestEventData& event) const;
    std::vector<QuestMapData> activeEventMaps(const EventFilter& isWanted) const;
    std::vector<int> clearedMapIds() const;
    void placeMatchingEvents(int mapId, std::vector<QuestMapData>& unplaced, std::vector<QuestMapData>& list) const;

    std::vector<QuestMapData> maps;
    std::map<int, std::vector<UserQuestData>> userQuests; ///< By map id.
    std::map<EventType, EventQuestUnlockInfo> eventUnlockInfo;
    std::map<int, UserQuestAllyData> todayAllies; ///< By the ally's uid.
    std::map<int, std::vector<QuestEventData>> eventsByMap;
    std::map<int, std::vector<EventUnitData>> eventUnitsByMap;
    int questUnlockedPeriod = 0;
    int questUnlockPrice = 1;
};

QuestManager& questManager();
