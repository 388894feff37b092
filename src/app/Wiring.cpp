#include "app/Wiring.h"

#include "data/tracking/TrackingManager.h"
#include "frame/Routes.h"
#include "units/Units.h"
#include "units/squad/EditSquad.h"
#include "units/widgets/UnitSprite.h"

void wireRoutes()
{
    Routes& table = routes();
    table.unitSprite = &UnitSprite::create;
    table.units = &Units::createScene;
    table.editSquad = &EditSquad::createScene;
    table.trackScene = [](const std::string& name) { trackingManager().trackScene(name); };
}
