// The sub-header that the planet view and the list view of the quest maps have in common.
#pragma once

#include "data/coop/RoomData.h"
#include "data/quest/QuestTypes.h"

#include <string>

namespace eng {
class Scene;
}
class MenuScene;

using MapViewFactory = eng::Scene* (*)(QuestMode, RoomType);

/// Adds the sub-header with its three buttons: back, the switch to the other view, and the special missions.
void addMapViewBar(MenuScene* screen, const std::string& switchCaption, MapViewFactory createOtherView, QuestMode mode,
                   RoomType roomType);
