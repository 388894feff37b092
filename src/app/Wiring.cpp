#include "app/Wiring.h"

#include "data/tracking/TrackingManager.h"
#include "frame/Routes.h"

void wireRoutes()
{
    Routes& table = routes();
    table.trackScene = [](const std::string& name) { trackingManager().trackScene(name); };
}
