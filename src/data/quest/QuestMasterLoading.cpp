/*
 * Reads the quest tables of the master data into the maps, events and event units that the
 * manager's lookups use. `loadMaster` looks at which tables the data holds and hands each to a
 * loader that replaces the old contents as a whole, so a table that is absent keeps what was
 * loaded before. `loadQuestBattle` stands apart from this: it keeps no state and only turns a
 * server answer into a battle.
 */
#include "data/quest/QuestManager.h"

#include "data/Tables.h"
#include "data/quest/StageParsing.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <algorithm>

using namespace eng;

namespace {

QuestMapData readMap(const Value& row)
{
    QuestMapData map{
        .mapId = row["id"].asInt(),
        .mode = asEnum<QuestMode>(row["mode_int"]),
        .name = row["name"].asString(),
        .img = row["img"].asString(),
        .unlockedBy = readInts(row["unlocked_by"]),
    };
    Util::log(format("-------- loading quest_map map_id: %d, name: %s, mode: %d", map.mapId, map.name.c_str(),
                     static_cast<int>(map.mode)));
    // `unlockedBy` is promised in ascending order, so the order of the server's list is not relied
    // on.
    std::ranges::sort(map.unlockedBy);
    map.stages = readRows(row["stages"], loadStageHelper);
    return map;
}

QuestEventData readEvent(const Value& row)
{
    const QuestEventData event{
        .eventId = row["id"].asInt(),
        .mapId = row["map_id"].asInt(),
        .name = row["name"].asString(),
        .img = row["img"].asString(),
        .bannerImg = row["banner_img"].asString(),
        .dayOfWeek = asEnum<DayOfWeek>(row["day_of_week_int"]),
        .status = row["status_int"].asInt(),
        .type = asEnum<EventType>(row["type"]),
        .displayOrder = row["display_order"].asInt(),
        .published = row["published"].asString(),
        .expired = row["expired"].asString(),
        .publishedTimestamp = row["published_timestamp"].asInt(),
        .expiredTimestamp = row["expired_timestamp"].asInt(),
    };
    Util::log(format("-------- loading quest_event event_id: %d, map_id: %d, img: %s, banner_img: %s, day_of_week: %d, "
                     "type: %d, status: %d, display_order: %d, published: %s, expired: %s",
                     event.eventId, event.mapId, event.img.c_str(), event.bannerImg.c_str(),
                     static_cast<int>(event.dayOfWeek), static_cast<int>(event.type), event.status, event.displayOrder,
                     event.published.c_str(), event.expired.c_str()));
    return event;
}

} // namespace

void QuestManager::loadMaster(const Value& master)
{
    if (master.has("quest_map"))
        loadMap(master["quest_map"]);
    if (master.has("quest_event")) {
        const Value& events = master["quest_event"];
        // The period has to be set before `loadQuestEvent` runs, which logs it.
        questUnlockedPeriod = events["unlocked_period"].asInt();
        questUnlockPrice = events["unlock_price"].asInt();
        loadQuestEvent(events["events"]);
    }
    if (master.has("quest_event_unit"))
        loadQuestEventUnit(master["quest_event_unit"]);

    // The cached allies were chosen in an earlier run, perhaps for another account.
    for (const QuestMapData& map : maps) {
        // This comes after the maps are loaded, so it walks the new stages, or the earlier ones
        // when the data had no `quest_map`.
        for (const QuestStageData& stage : map.stages)
            clearQuestAlly(stage.stageId);
    }
}

void QuestManager::loadMap(const Value& rows)
{
    maps = readRows(rows, readMap);
}

void QuestManager::loadQuestEvent(const Value& rows)
{
    Util::log(format("-------- quest unlocked time : %dseconds", questUnlockedPeriod));
    // The rows are appended below, so without this a second load would list each event twice.
    eventsByMap.clear();
    // A map may have several events: rows for the maps 7, 9 and 7 give two keys, with two events
    // under 7. Their order in the list decides which is the map's first.
    for (const QuestEventData& event : readRows(rows, readEvent))
        eventsByMap[event.mapId].push_back(event);
}

void QuestManager::loadQuestEventUnit(const Value& rows)
{
    eventUnitsByMap.clear();
    for (const Value& row : rows.asList()) {
        // The braces fill the record by position, so these three values must stay in this order.
        eventUnitsByMap[row["event_map_id"].asInt()].push_back(
            {row["event_unit_id"].asInt(), row["target_unit_id"].asInt(), row["multiplier"].asInt()});
    }
}

// The same answer is read twice: its top level as the stage, and its `battles` list as the
// battles.
QuestBattleData QuestManager::loadQuestBattle(const Value& answer)
{
    return {loadStageHelper(answer), readRows(answer["battles"], loadBattle)};
}
