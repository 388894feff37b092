/*
 * Chooses the scenes on either side of a mission. On the way in, selectQuestStage notes the map,
 * runs the checks and sends a request for a room or for allies; the next scene is pushed only once
 * the answer is there. On the way back, returnFromQuest rebuilds the stack from the stored mode,
 * room and view. The two halves meet only in stored values, so the grinding planet and the last
 * active map written on the way in decide which list the player returns to.
 */
#include "quest/QuestUtil.h"

#include "coop/QuestMultiRoom.h"
#include "data/coop/LobbyManager.h"
#include "data/quest/QuestManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "menus/home/Home.h"
#include "quest/EnergyCheck.h"
#include "quest/launch/QuestAllySelect.h"
#include "quest/select/QuestEventSelect.h"
#include "quest/select/QuestListSelect.h"
#include "quest/select/QuestMapSelect.h"
#include "quest/select/QuestStageSelect.h"
#include "units/widgets/InventoryMaxPopup.h"

using namespace eng;

namespace {

// Written to the grinding key when the chosen stage is not a replay of a finished map. Readers
// take only ids above it as planets.
constexpr int kNoPlanet = 0;
constexpr float kErrorDelay = 0.5f;

bool prefersListView()
{
    return KeyValueStore::instance().getString(QuestManager::QUEST_VIEW_PREFERENCE) ==
           QuestManager::QUEST_VIEW_PREFERENCE_LIST;
}

void goHome()
{
    director().popToRootScene();
    director().pushScene(Home::createScene());
}

void showMissionUnavailable(MenuScene* scene)
{
    scene->showPopup(Util::LS("MISSION UNAVAILABLE"),
                     Util::LS("The Special Mission you are trying to enter is no longer available. New Special "
                              "Missions are always appearing so check back often!"),
                     goHome, Util::LS("CONTINUE"));
}

void openRoom(MenuScene* scene, int stageId, RoomType roomType)
{
    const auto onAnswer = [scene](const ManagerRequest::Data<RoomData>& room) {
        if (room.status.ok()) {
            scene->showLoading(false);
            scene->slideOutAndPush([room] { return QuestMultiRoom::createScene(room.value); });
            return;
        }
        // selectQuestStage has already cleaned the scene up, so onEnter is run again before the
        // failure is shown, and the player stays on this screen.
        scene->after(kErrorDelay, [scene, status = room.status] {
            scene->onEnter();
            scene->showFailure(status);
        });
    };
    LobbyManager::getInstance()->postLobby(stageId, roomType, whileAlive(scene, onAnswer));
}

void openAllies(MenuScene* scene, int stageId)
{
    const auto onAnswer = [scene, stageId](const ManagerRequest::Data<std::vector<QuestAllyData>>& allies) {
        if (allies.status.ok()) {
            // The closure takes its own copy of the allies, because the reference passed to
            // onAnswer need not outlast the call, and this runs a slide's length later.
            scene->after(MenuScene::kSlideTime, [scene, stageId, allies] {
                scene->showLoading(false);
                director().pushScene(QuestAllySelect::createScene(stageId, allies.value));
            });
            return;
        }
        scene->showLoading(false, false, true);
        scene->after(kErrorDelay, [scene, message = allies.status.message] {
            scene->showServerError(message, [scene] { scene->onEnter(); });
        });
    };
    questManager().getQuestAllies(stageId, whileAlive(scene, onAnswer));
}

/// The list that the last mission was chosen from, where it is worth going back to; otherwise null.
Scene* createLastListScene(bool listView, QuestMode mode, RoomType roomType)
{
    const int mapId = QuestManager::getLastActiveMapId();
    const int grindingPlanet = KeyValueStore::instance().getInt(QuestManager::QUEST_CURRENT_GRINDING_PLANET);
    // Say map 7 was already cleared when its stage was chosen: the key holds 7 and its stage list
    // comes back. If this mission cleared it, the key holds 0, the last test fails too, and the
    // result is null. The list view skips both planet tests and comes back only to events.
    if (!listView && grindingPlanet > kNoPlanet)
        return QuestStageSelect::createScene(grindingPlanet, mode, roomType);
    if (questManager().isQuestEvent(mapId))
        return QuestEventSelect::createScene(mode, roomType);
    if (!listView && mapId > kNoPlanet && !QuestUtil::isMapCleared(mapId, mode))
        return QuestStageSelect::createScene(mapId, mode, roomType);
    return nullptr;
}

} // namespace

int QuestUtil::getStageCost(const QuestStageData& stage)
{
    const QuestEventData event = questManager().getActiveQuestEvent(stage.mapId);
    // The && binds before the ?:, so the stage is free only if its event is on and also unlocked.
    // A stage of cost 8 whose event is on but still locked takes 8.
    return event.eventId > 0 && questManager().isEventUnlocked(event.type) ? 0 : stage.cost;
}

bool QuestUtil::isMapCleared(int mapId, QuestMode mode)
{
    const auto required = questManager().getRequiredStage(mapId, mode);
    // Only the counts are compared: 3 of 4 is not cleared, while a map that requires no stages is,
    // since 0 >= 0.
    return questManager().getRequiredStageCleared(mapId, required).size() >= required.size();
}

void QuestUtil::selectQuestStage(const QuestStageData& stage, bool isEvent, QuestMode mode, RoomType roomType,
                                 MenuScene* scene, Popup* energyPopup, InventoryMaxPopup* inventoryPopup)
{
    // Worked out before the mission, as winning it may clear the map; the return relies on what
    // was true when the stage was chosen.
    const bool grinding = !isEvent && isMapCleared(stage.mapId, mode);
    // This and the last active map are stored before the checks, so an attempt that stops at a
    // popup changes them as well.
    KeyValueStore::instance().setInt(QuestManager::QUEST_CURRENT_GRINDING_PLANET, grinding ? stage.mapId : kNoPlanet);
    QuestManager::saveLastActiveMapId(stage.mapId);

    // Energy is checked first, and || stops there when it is short, so at most one of the two
    // popups opens.
    if (offerRefillIfShort(scene, energyPopup, getStageCost(stage)) || inventoryPopup->openIfFull(scene))
        return;
    // The event is looked up again at this point because it can end while its list is on the
    // screen. The dialog's button then leads home.
    if (isEvent && questManager().getActiveQuestEvent(stage.mapId).eventId < 0)
        return showMissionUnavailable(scene);

    scene->cleanUpScene();
    scene->showLoading(true);
    if (mode == QuestMode::Multi)
        openRoom(scene, stage.stageId, roomType);
    else
        openAllies(scene, stage.stageId);
}

void QuestUtil::returnFromQuest()
{
    auto& store = KeyValueStore::instance();
    store.setBool(QuestManager::QUEST_START_FROM_RESUME, false);

    const std::string played = store.getString(QuestManager::QUEST_CURRENT_MODE);
    // Solo is the one value tested for, so anything else counts as co-op, a non-host's mode and a
    // missing value included. In the same way, a room that is not stored as public counts as
    // private.
    const QuestMode mode = played == QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO ? QuestMode::Solo : QuestMode::Multi;
    const bool publicRoom =
        store.getString(QuestManager::QUEST_CURRENT_ROOM) == QuestManager::QUEST_CURRENT_ROOM_PUBLUC;
    const RoomType roomType = publicRoom ? RoomType::Public : RoomType::Private;
    const bool listView = prefersListView();
    Util::log(format("---------- is_event map_id: %d", QuestManager::getLastActiveMapId()), false);

    Scene* maps = getQuestMapScene(mode, roomType);
    goHome();
    // A player who was in the mission without hosting it stops at the home screen; the others get
    // the maps on top of it.
    if (played == QuestManager::QUEST_CURRENT_MODE_QUEST_MULTI_NON_HOST)
        return;
    director().pushScene(maps);
    if (store.getBool(QuestManager::QUEST_FLAG_GO_TO_MAP_ON_RETURN))
        director().pushScene(QuestMapSelect::createScene(QuestMode::Solo, RoomType::Public));
    else
        director().pushScene(createLastListScene(listView, mode, roomType));
}

Scene* QuestUtil::getQuestMapScene(QuestMode mode, RoomType roomType)
{
    return prefersListView() ? QuestListSelect::createScene(mode, roomType)
                             : QuestMapSelect::createScene(mode, roomType);
}

void QuestUtil::gotQuestStageScene(QuestMode mode, RoomType roomType, int mapId)
{
    director().pushScene(getQuestMapScene(mode, roomType));
    if (!prefersListView())
        director().pushScene(QuestStageSelect::createScene(mapId, QuestMode::Solo, RoomType::Public));
}
