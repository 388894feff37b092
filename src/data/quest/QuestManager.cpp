/*
 * Looks up maps, stages and their elements in the loaded `maps` by plain search. Results are
 * returned by value, so callers can change them without touching the loaded data. An id that is
 * not found gives no error, so callers check the id of what they get.
 */
#include "data/quest/QuestManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/formulas/ElementRelations.h"

#include <algorithm>
#include <set>

QuestManager& questManager()
{
    return *dataManager().getQuestManager();
}

QuestMapData QuestManager::getQuestMapById(int mapId) const
{
    return findOrEmpty(maps, &QuestMapData::mapId, mapId);
}

QuestStageData QuestManager::getQuestStageById(int stageId) const
{
    for (const QuestMapData& map : maps) {
        const auto stage = std::ranges::find(map.stages, stageId, &QuestStageData::stageId);
        if (stage != map.stages.end())
            return *stage;
    }
    return {};
}

std::vector<Element> QuestManager::getElementByStageId(int stageId) const
{
    return getQuestStageById(stageId).elements;
}

// The union over all the map's stages, with each element once and in the enumeration's order.
std::vector<Element> QuestManager::getElementByMapId(int mapId) const
{
    std::set<Element> elements;
    for (const QuestStageData& stage : getQuestMapById(mapId).stages)
        elements.insert(stage.elements.begin(), stage.elements.end());
    return {elements.begin(), elements.end()};
}

std::vector<Element> QuestManager::getAdvantageElementsByStageId(int stageId) const
{
    std::vector<Element> elements = getElementByStageId(stageId);
    // Replaces each element in place in the local copy. Two elements with the same counterpart
    // would leave it in the list twice.
    std::ranges::transform(elements, elements.begin(), formulas::advantageElement);
    return elements;
}

QuestStageRewardData QuestManager::getFirstRewardByStageId(int stageId, RewardTrigger trigger) const
{
    const QuestStageData stage = getQuestStageById(stageId);
    if (stage.stageId <= 0)
        return {};
    return findOrEmpty(stage.rewards, &QuestStageRewardData::rewardTrigger, trigger);
}

// False when either list is empty, so an event without elements matches no map.
bool QuestManager::intersectElements(const std::vector<Element>& first, const std::vector<Element>& second)
{
    return std::ranges::find_first_of(first, second) != first.end();
}

std::string QuestManager::getQuestModeStr(QuestMode mode)
{
    return mode == QuestMode::Multi ? QUEST_MODE_MULTI_PLAY : QUEST_MODE_SOLO_PLAY;
}
