/*
 * Hosts the confirmation popup of one summon and builds it anew each time the screen is entered
 * again. The ids given at creation are kept, and setupPopup() looks the item up from them, so
 * every rebuild works with current data. When no item can be offered, or its group has nothing to
 * show, a plain message takes the popup's place and popup_ stays null.
 */
#include "shop/summon/GachaConfirm.h"

#include "data/shop/ShopManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "shop/summon/GachaConfirmPopup.h"
#include "shop/summon/GachaUtil.h"

using namespace eng;

GachaConfirm* GachaConfirm::create(int wid, int gachaItemId)
{
    return make<GachaConfirm>(wid, gachaItemId);
}

Scene* GachaConfirm::createScene(int wid, int gachaItemId)
{
    return sceneOf(create(wid, gachaItemId), Screen::GachaConfirm);
}

bool GachaConfirm::init(int wid, int gachaItemId)
{
    if (!MenuScene::init())
        return false;
    wid_ = wid;
    gachaItemId_ = gachaItemId;
    checkTutorialStatus();
    addChild(fluidLayer);
    setupScene();
    return true;
}

void GachaConfirm::checkTutorialStatus()
{
    inTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Summon);
}

void GachaConfirm::setupScene()
{
    add(Sprite::create("bg_platform.png"), Anchor::Middle, centred)->setColor(Util::COLOR_GREY_OUT);
    setupPopup(shopManager().getGachaItemById(gachaItemId_));
}

void GachaConfirm::setupPopup(GachaItemData item)
{
    const bool forPoints = item.priceType == PriceType::GachaPoint;
    // The given id only tells the price type here; the item offered is the second of the pair
    // found for the balance.
    if (forPoints)
        item = shopManager().getGachaPairByWid(wid_, PriceType::GachaPoint, GachaUtil::balanceFor(item)).second;
    if (item.id < 0 && forPoints)
        return showPopup("NOT ENOUGH PODS", "Not enough pods.");
    if (item.id < 0)
        return showPopup("NOT ENOUGH PRISMS", "Not enough prisms.");

    popup_ = GachaConfirmPopup::create(item, inTutorial_);
    if (!popup_)
        return showPopup("INVALID POD POOL", "Current pod pool is empty.");
    Util::log("--------- creating poup");
    addChild(popup_);
    popup_->open();
}

void GachaConfirm::onEnter()
{
    MenuScene::onEnter();
    checkTutorialStatus();
    // init() has already built the popup for the first entry. Later ones, such as the return from
    // the summon machine, need a new one.
    if (!std::exchange(firstEntry_, false))
        refreshData();
}

void GachaConfirm::refreshData()
{
    // Cleared before the rebuild, because setupPopup() may return without making a popup and
    // refreshScene() tests for null.
    removeChild(std::exchange(popup_, nullptr));
    setupPopup(shopManager().getGachaItemById(gachaItemId_));
}

void GachaConfirm::refreshScene()
{
    MenuScene::refreshScene();
    if (popup_)
        popup_->refreshPopup();
}
