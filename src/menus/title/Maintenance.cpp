/*
 * Shows a popup over the background, and its confirmation asks the server for its state. Unless
 * the answer is good, the popup opens again, so the player goes round this loop until the start
 * screen can take over.
 */
#include "menus/title/Maintenance.h"

#include "frame/Navigation.h"
#include "frame/Util.h"
#include "menus/title/Start.h"
#include "net/ManagerRequest.h"
#include "net/NetworkRequest.h"

using namespace eng;

Scene* Maintenance::createScene()
{
    return sceneOf(create(), Screen::Maintenance);
}

Maintenance* Maintenance::create()
{
    return make<Maintenance>();
}

bool Maintenance::init()
{
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    openMaintenancePopup();
    return true;
}

void Maintenance::openMaintenancePopup()
{
    showPopup(Util::LS("MAINTENANCE"), Util::LS("MAINTENANCE_TXT"), [this] { askServer(); });
}

void Maintenance::askServer()
{
    // The handler reopens the popup on this screen, so whileAlive ties it to the screen's life.
    NetworkRequest::getMaintenance(whileAlive(this, [this](Success* success, Error* error) {
        // A request that fails for another reason also ends up here and is treated like continued
        // maintenance.
        if (!ManagerRequest::getStatus(success, error, "getMaintenance").ok())
            return openMaintenancePopup();
        // Maintenance may have struck deep in the menus, whose screens must not stay beneath the new start.
        resetSceneStack(Start::createScene(false, false));
    }));
}
