#pragma once

#include "data/coop/RoomData.h"
#include "data/quest/QuestMapData.h"
#include "frame/widgets/Tap.h"

#include <utility>
#include <vector>

namespace eng {
class Node;
class Scene;
} // namespace eng
class Button;
class GameLabel;
class InventoryMaxPopup;
class MenuScene;
class Popup;

/// What the quest, result and co-op screens share: the checks before a stage, the way back from a mission, and the
/// panels that give them their common look. The `create` functions return a node for the caller to place.
class QuestUtil {
public:
    QuestUtil() = delete;

    // Going into a stage and coming back (QuestUtil.cpp)

    /// Checks energy, room for units and, for a special mission, that it is still on. Then opens a co-op room, or the
    /// choice of an ally. The two popups are the screen's own, already added and closed.
    static void selectQuestStage(const QuestStageData& stage, bool isEvent, QuestMode mode, RoomType roomType,
                                 MenuScene* scene, Popup* energyPopup, InventoryMaxPopup* inventoryPopup);
    /// Rebuilds the scene stack after a mission: the home screen, the maps and perhaps the list last played from.
    static void returnFromQuest();
    /// The planet view or the list view, whichever was used last.
    static eng::Scene* getQuestMapScene(QuestMode mode, RoomType roomType);
    /// Pushes the maps and, over the planet view, the map's solo stages.
    static void gotQuestStageScene(QuestMode mode, RoomType roomType, int mapId);
    /// The energy that a stage takes: none while its event is on and bought open.
    static int getStageCost(const QuestStageData& stage);
    /// Whether as many of the map's stages are cleared as it requires.
    static bool isMapCleared(int mapId, QuestMode mode);

    // Panels, 260 wide and anchored at their middle. With `onTouch` they are buttons that let touches pass on to the
    // list behind them (QuestUtilPanels.cpp)

    /// An empty node for a one-off stage that is cleared, unless `showWhenCleared` is set.
    static eng::Node* createStageMenu(const QuestStageData& stage, const TapHandler& onTouch,
                                      bool showFirstReward = true, bool showHostPays = false,
                                      bool showWhenCleared = false);
    static eng::Node* createStageMenuSmall(const QuestStageData& stage);
    static eng::Node* createMapMenu(const QuestMapData& map, const TapHandler& onTouch, QuestMode mode,
                                    bool showWeeklyCallout);
    static eng::Node* createEventMapMenu(const QuestMapData& map, const TapHandler& onTouch, QuestMode mode);

    // Smaller pieces (QuestUtilWidgets.cpp)

    /// "CLEAR", or a blinking "NEW".
    static eng::Node* createStatusNode(bool cleared);
    /// Adds a row of at most `max` element icons at the panel's bottom left.
    static eng::Node* setElements(eng::Node* panel, const std::vector<Element>& elements, int max);
    /// Anchored at its top middle.
    static Button* createMissionButton(int cost);
    /// The node, and the label in it that shows the count.
    static std::pair<eng::Node*, GameLabel*> createMissionCountDownNode(int count, int fontSize);
    /// The card of the unit's owner.
    static eng::Node* createUserInfoContent(const UserUnit& unit, bool isFriend);
    static void addButtonBadge(eng::Node* node);
    static void playHoverAnimation(eng::Node* node, float distance);
    /// The node and its present children blink for ever.
    static void setBlinkAction(eng::Node* node);
    /// Returns the hovering ship.
    static eng::Node* addLaunchSpaceShipBackground(eng::Node* node);
    /// Returns the greyed planet of the stage's map; null when it has none.
    static eng::Node* addStageBackground(eng::Node* node, const QuestStageData& stage);
    static void addMapBackground(eng::Node* node, const QuestMapData& map);

    // Dialogs. Each is made once for a screen and opened again after that (QuestUtilDialogs.cpp)

    static void showMultiplayerOnlyPopup(MenuScene* scene);
    static void showInvalidSquadPopup(MenuScene* scene);
};
