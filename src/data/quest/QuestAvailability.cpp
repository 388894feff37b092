/*
 * Works out from the player's progress which maps and stages are open. A map counts as cleared
 * when all its required stages are, and a map opens once every map in its `unlockedBy` is cleared.
 * getActiveMaps() applies that rule and gives each open map its own list of offered stages.
 * getActiveMapWithEvents() then takes such a list and weaves the running weekday events in among
 * the maps whose elements they share. The id lists passed between these methods are kept sorted,
 * because they are searched by bisection.
 */
#include "data/quest/QuestManager.h"

#include "data/Tables.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <algorithm>
#include <set>

namespace {

/// Co-op offers solo content too.
bool isOfferedIn(QuestMode asked, QuestMode content)
{
    return asked == content || asked == QuestMode::Multi;
}

// `sortedIds` must be in ascending order for the binary search. Every entry of `ids` is counted,
// so a result equal to ids.size() means that all were found.
std::size_t countAmong(const std::vector<int>& ids, const std::vector<int>& sortedIds)
{
    return std::ranges::count_if(ids, [&](int id) { return std::ranges::binary_search(sortedIds, id); });
}

} // namespace

// An event map requires all its stages, any other map only the solo ones, so a co-op stage never
// holds up the maps behind it. The mode makes no difference.
std::vector<int> QuestManager::getRequiredStage(int mapId, QuestMode) const
{
    std::vector<int> stageIds;
    for (const QuestStageData& stage : getQuestMapById(mapId).stages) {
        if (isQuestEvent(mapId) || stage.mode == QuestMode::Solo)
            stageIds.push_back(stage.stageId);
    }
    std::ranges::sort(stageIds);
    return stageIds;
}

// The set leaves each stage once and in ascending order, as the binary searches on the result
// need. Cleared co-op stages are included.
std::vector<int> QuestManager::getRequiredStageCleared(int mapId, const std::vector<int>&) const
{
    std::set<int> stageIds;
    for (const UserQuestData& progress : findOrEmpty(userQuests, mapId)) {
        if (progress.clearCount > 0)
            stageIds.insert(progress.stageId);
    }
    return {stageIds.begin(), stageIds.end()};
}

std::vector<QuestStageData> QuestManager::getActiveStages(int mapId, QuestMode mode) const
{
    const std::vector<int> cleared = getRequiredStageCleared(mapId);
    std::vector<QuestStageData> offered;
    // The first stage that is still to be cleared hides the uncleared stages behind it.
    bool nextStageTaken = false;
    // The order of the map's stages matters. With 1 cleared, 2 co-op, 3 solo, 4 co-op and 5 solo,
    // co-op mode offers 1, 2 and 3, and solo mode offers 1 and 3.
    for (const QuestStageData& stage : getQuestMapById(mapId).stages) {
        if (!isOfferedIn(mode, stage.mode))
            continue;
        const bool isCleared = std::ranges::binary_search(cleared, stage.stageId);
        // A cleared solo stage that is available only once matches none of the branches and so
        // drops out, without hiding the stages behind it.
        if (isCleared && stage.stageAvailable != StageAvailable::Once) {
            offered.push_back(stage);
        } else if (stage.mode == QuestMode::Multi) {
            // A co-op stage is optional, so it hides nothing.
            if (!nextStageTaken)
                offered.push_back(stage);
        } else if (!isCleared && !nextStageTaken) {
            offered.push_back(stage);
            nextStageTaken = true;
        }
    }
    Util::log("------------ active quest size: " + std::to_string(offered.size()));
    return offered;
}

std::vector<int> QuestManager::clearedMapIds() const
{
    std::vector<int> mapIds;
    for (const QuestMapData& map : maps) {
        const std::vector<int> required = getRequiredStage(map.mapId);
        const std::vector<int> cleared = getRequiredStageCleared(map.mapId);
        Util::log(eng::format("------------ map stage_clear map_id: %d, size: %zu", map.mapId, cleared.size()));
        // A map that requires nothing passes, because 0 is not less than 0, and so counts as
        // cleared from the start.
        if (countAmong(required, cleared) < required.size())
            continue;
        Util::log(eng::format("------------ cleared: map_id: %d, intersect: %zu", map.mapId, required.size()));
        mapIds.push_back(map.mapId);
    }
    // The maps may come in any order, but countAmong() needs ascending ids.
    std::ranges::sort(mapIds);
    return mapIds;
}

std::vector<QuestMapData> QuestManager::getActiveMaps(QuestMode mode) const
{
    const std::vector<int> cleared = clearedMapIds();
    std::vector<QuestMapData> openMaps;
    for (const QuestMapData& map : maps) {
        if (isQuestEvent(map.mapId))
            continue;
        // A map without conditions is open at once, since 0 equals 0. With `unlockedBy` {1, 2} and
        // only map 1 cleared, the count is 1 of 2 and the map stays closed.
        const std::size_t conditionsMet = countAmong(map.unlockedBy, cleared);
        Util::log(eng::format("-------- intersect map_id: %d, size: %zu", map.mapId, conditionsMet));
        if (conditionsMet == map.unlockedBy.size() && isOfferedIn(mode, map.mode))
            openMaps.emplace_back(map).stages = getActiveStages(map.mapId, mode);
    }
    return openMaps;
}

std::vector<QuestMapData> QuestManager::getActiveMapWithEvents(QuestMode mode,
                                                               const std::vector<QuestMapData>& openMaps) const
{
    std::set<Element> allElements;
    for (const QuestMapData& map : openMaps) {
        for (const Element element : getElementByMapId(map.mapId))
            allElements.insert(element);
    }
    // Fetched once for the elements of all open maps together; the loop below then hands each
    // event to a single map.
    std::vector<QuestMapData> unplaced = getActiveElementalWeeklyEvents(mode, {allElements.begin(), allElements.end()});
    Util::log(eng::format("---------- sctive event size: %lu", unplaced.size()));

    // Built back to front, so that an event goes to the latest map that matches it.
    std::vector<QuestMapData> list;
    for (auto map = openMaps.rbegin(); map != openMaps.rend(); ++map) {
        list.push_back(*map);
        if (getRequiredStageCleared(map->mapId).size() >= getRequiredStage(map->mapId).size())
            placeMatchingEvents(map->mapId, unplaced, list);
    }
    // Puts the maps back in their order, which leaves an event just in front of its map: maps A
    // and B with event E matching B are collected as B, E, A and returned as A, E, B.
    std::ranges::reverse(list);
    return list;
}

// Moves the matching events from `unplaced` to `list`, so that none is placed twice. The rest stay
// for the earlier maps, and what no map takes is not shown.
void QuestManager::placeMatchingEvents(int mapId, std::vector<QuestMapData>& unplaced,
                                       std::vector<QuestMapData>& list) const
{
    const std::vector<Element> mapElements = getElementByMapId(mapId);
    std::vector<QuestMapData> unmatched;
    for (QuestMapData& event : unplaced) {
        const std::vector<Element> eventElements = getElementByMapId(event.mapId);
        Util::log(eng::format("-------- previous quest map_id: %d elements: %lu, event_quest map_id: %d, elements: %lu",
                              mapId, mapElements.size(), event.mapId, eventElements.size()));
        (intersectElements(mapElements, eventElements) ? list : unmatched).push_back(std::move(event));
    }
    unplaced = std::move(unmatched);
}
