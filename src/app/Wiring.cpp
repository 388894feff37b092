/*
 * Stores the screens' factory functions in the shared table that routes() returns, so that code
 * can open a screen without including its header. It has to run before the first route is used,
 * which startApplication() ensures by calling it before the application runs.
 */
#include "app/Wiring.h"

#include "data/tracking/TrackingManager.h"
#include "frame/Routes.h"
#include "menus/home/Home.h"
#include "menus/home/LoginRewardPopup.h"
#include "menus/settings/GameMenuScene.h"
#include "menus/social/friends/Friend.h"
#include "menus/title/Maintenance.h"
#include "menus/title/Start.h"
#include "shop/Shop.h"
#include "shop/summon/Gacha.h"
#include "units/Units.h"
#include "units/enhance/Enhancement.h"
#include "units/morph/MorphTargetSelectScene.h"
#include "units/squad/EditSquad.h"
#include "units/widgets/UnitSprite.h"

void wireRoutes()
{
    Routes& table = routes();
    table.title = &Start::createScene;
    table.maintenance = &Maintenance::createScene;
    table.home = &Home::createScene;
    table.friends = &Friend::createScene;
    table.menu = &GameMenuScene::createScene;
    table.showLoginReward = &LoginRewardPopup::showOn;
    table.gacha = &Gacha::createScene;
    table.shop = &Shop::createScene;
    table.unitSprite = &UnitSprite::create;
    table.units = &Units::createScene;
    table.enhancement = &Enhancement::createScene;
    table.morphTargetSelect = &MorphTargetSelectScene::createScene;
    table.editSquad = &EditSquad::createScene;
    // The other entries are plain function addresses; this one needs an object to call, which the
    // lambda fetches anew each time.
    table.trackScene = [](const std::string& name) { trackingManager().trackScene(name); };
}
