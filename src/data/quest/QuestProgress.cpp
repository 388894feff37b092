/*
 * Holds the player's progress as the server last reported it: stage records by map, the purchases
 * that opened event types, and the allies taken along today. Each load replaces its table instead
 * of merging, so the rows passed in must be the full list. The questions about cleared stages rest
 * on clear counts added up over the modes, so it does not matter in which mode a stage was
 * cleared. The last active map is kept in the key-value store instead.
 */
#include "data/quest/QuestManager.h"

#include "data/Tables.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <algorithm>
#include <iterator>

using namespace eng;

namespace {

UserQuestData readUserQuest(const Value& row)
{
    const UserQuestData progress{
        .mapId = row["map_id"].asInt(),
        .mode = asEnum<QuestMode>(row["mode_int"]),
        .stageId = row["stage_id"].asInt(),
        .completeCount = row["complete_count"].asInt(),
        .attemptCount = row["attempt_count"].asInt(),
        .clearCount = row["clear_count"].asInt(),
    };
    Util::log(format("-------- loading user_quest mode: %d,  map_id: %d, stage_id: %d complete_count: %d, "
                     "attempt_count: %d",
                     static_cast<int>(progress.mode), progress.mapId, progress.stageId, progress.completeCount,
                     progress.attemptCount));
    return progress;
}

UserQuestAllyData readTodayAlly(const Value& row)
{
    const UserQuestAllyData ally{row["uid"].asInt(), row["ally_uid"].asInt(), row["quest_date"].asString()};
    Util::log(format("-------- loading user_quest_ally uid: %d, ally_uid: %d quest_date: %s", ally.uid, ally.allyUid,
                     ally.questDate.c_str()));
    return ally;
}

EventQuestUnlockInfo readUnlockInfo(const Value& row)
{
    return {row["uid"].asInt(), asEnum<EventType>(row["type"]), row["updated"].asString(),
            row["updated_timestamp"].asInt()};
}

} // namespace

void QuestManager::loadUserMasterData(const Value& data)
{
    if (data.has("user_quest"))
        loadUserQuest(data["user_quest"]);
    if (data.has("user_quest_ally"))
        loadUserQuestAlly(data["user_quest_ally"]);
    if (data.has("user_event_lock_status"))
        loadUserEventLockStatus(data["user_event_lock_status"]);
}

// Reads the two lists that the sync, attempt and completion answers share. Unlike
// `loadUserMasterData` it does not test whether they are there, and it leaves today's allies
// alone.
void QuestManager::loadProgress(const Value& progress)
{
    loadUserQuest(progress["quest"]);
    loadUserEventLockStatus(progress["event"]);
}

void QuestManager::loadUserQuest(const Value& rows)
{
    // Old rows must go first, or a reload would add to the clear counts that `getClearMap` sums
    // up.
    userQuests.clear();
    for (const UserQuestData& progress : readRows(rows, readUserQuest))
        userQuests[progress.mapId].push_back(progress);
}

void QuestManager::loadUserQuestAlly(const Value& rows)
{
    // The key is the ally's uid and not the player's own `uid`, because `isNewDailyAlly` asks
    // about the ally.
    todayAllies = indexBy(readRows(rows, readTodayAlly), &UserQuestAllyData::allyUid, Keep::First);
}

void QuestManager::loadUserEventLockStatus(const Value& rows)
{
    eventUnlockInfo = indexBy(readRows(rows, readUnlockInfo), &EventQuestUnlockInfo::type, Keep::First);
}

// Adds up the records of a stage over its modes: 2 clears in solo and 1 in co-op for stage 12 give
// the entry 12 -> 3.
std::map<int, int> QuestManager::getClearMap(int mapId) const
{
    std::map<int, int> clearCounts;
    for (const auto& [rowsMapId, rows] : userQuests) {
        if (mapId > 0 && rowsMapId != mapId)
            continue;
        for (const UserQuestData& progress : rows) {
            // The test keeps uncleared stages out of the map. Adding 0 would still create an
            // entry, and `isStageCleared` takes an entry as a clear.
            if (progress.clearCount > 0)
                clearCounts[progress.stageId] += progress.clearCount;
        }
    }
    return clearCounts;
}

bool QuestManager::isStageCleared(int stageId) const
{
    // The caller knows only the stage, so the records of all maps are searched, and the whole
    // clear map is built anew on each call.
    constexpr int kAllMaps = 0;
    return getClearMap(kAllMaps).contains(stageId);
}

std::vector<UserQuestData> QuestManager::getUserQuestByMapId(int mapId, QuestMode mode) const
{
    // This is a copy, so erasing the other modes leaves the stored records as they are.
    std::vector<UserQuestData> rows = findOrEmpty(userQuests, mapId);
    std::erase_if(rows, [mode](const UserQuestData& progress) { return progress.mode != mode; });
    return rows;
}

int QuestManager::getClearedStageCountByMapId(int mapId) const
{
    return static_cast<int>(getRequiredStageCleared(mapId).size());
}

int QuestManager::getClearedMapCount() const
{
    return static_cast<int>(std::ranges::count_if(maps, [this](const QuestMapData& map) {
        // With 5 stages, 4 cleared ones are not enough and 5 are. A map without stages counts as
        // cleared, since 0 >= 0.
        return getClearedStageCountByMapId(map.mapId) >= std::ssize(map.stages);
    }));
}

void QuestManager::saveLastActiveMapId(int mapId)
{
    KeyValueStore::instance().setInt(QUEST_CURRENT_ACTIVE_PLANET, mapId);
}

int QuestManager::getLastActiveMapId()
{
    return KeyValueStore::instance().getInt(QUEST_CURRENT_ACTIVE_PLANET);
}
