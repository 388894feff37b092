/*
 * Shows the maps of a mode, together with their events, as a list of unfolding cells, where the
 * row index is the index into maps_. A tapped stage goes to the base's selectStage(), and a bar
 * leads to the planet view.
 */
#include "quest/select/QuestListSelect.h"

#include "data/quest/QuestManager.h"
#include "engine/core/KeyValueStore.h"
#include "frame/Util.h"
#include "quest/select/MapViewBar.h"
#include "quest/select/QuestExpandMenu.h"
#include "quest/select/QuestMapSelect.h"

using namespace eng;

QuestListSelect* QuestListSelect::create(QuestMode mode, RoomType roomType)
{
    return make<QuestListSelect>(mode, roomType);
}

Scene* QuestListSelect::createScene(QuestMode mode, RoomType roomType)
{
    return sceneOf(create(mode, roomType), Screen::QuestListSelect);
}

bool QuestListSelect::init(QuestMode mode, RoomType roomType)
{
    if (!QuestListScene::init(mode, roomType))
        return false;
    addMapViewBar(this, Util::LS("SPACE VIEW"), &QuestMapSelect::createScene, mode, roomType);
    // The planet view writes its own value to the same key, so the view built last is the one
    // remembered.
    KeyValueStore::instance().setString(QuestManager::QUEST_VIEW_PREFERENCE, QuestManager::QUEST_VIEW_PREFERENCE_LIST);
    maps_ = questManager().getActiveMapWithEvents(mode, questManager().getActiveMaps(mode));
    return true;
}

Node* QuestListSelect::cellForIndex(int index)
{
    const QuestMapData& map = maps_.at(index);
    const bool isEvent = questManager().isQuestEvent(map.mapId);
    // isEvent is captured by value for the later tap; it also picks the row margin, 8 for events
    // and 15 otherwise.
    auto* cell =
        createMapCell(index, map, [this, isEvent](const QuestStageData& stage) { selectStage(stage, isEvent); });
    return createRow(cell, isEvent ? kEventRowMargin : kRowMargin);
}
