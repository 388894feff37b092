// The summon hub's checks and its part in the tutorial. The banners are in GachaBanners.cpp.

#include "shop/summon/Gacha.h"

#include "data/shop/ShopManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/core/KeyValueStore.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/widgets/Button.h"
#include "shop/packages/NotEnoughPrismPopup.h"
#include "shop/summon/GachaConfirm.h"
#include "shop/summon/GachaUtil.h"
#include "units/widgets/InventoryMaxPopup.h"

using namespace eng;

namespace {

// Keeps a repeated tap out while the shortage message comes up.
constexpr float kShortageBlockTime = 0.3f;

} // namespace

Gacha* Gacha::create()
{
    return make<Gacha>();
}

Scene* Gacha::createScene()
{
    return sceneOf(create(), Screen::Gacha);
}

bool Gacha::init()
{
    if (!MenuListScene::init())
        return false;
    // Needed here as well as in onEnter(), because the block for the summon tutorial has to be up
    // before the screen is entered.
    checkTutorialStatus();
    if (inSummonTutorial_)
        blockEvent(true, true);

    addBackgroundImage("bg.png");
    KeyValueStore& store = KeyValueStore::instance();
    // The flag is good for one visit: it is read here and cleared below, so whoever wants the back
    // button must set it before each opening.
    addSubHeader(Util::LS("POD WARP STATION"), store.getBool(ShopManager::ENABLE_BACK_BUTTON_GACHA), false);
    setupInventoryMaxPopup();
    store.setBool(ShopManager::ENABLE_BACK_BUTTON_GACHA, false);
    return true;
}

void Gacha::setupInventoryMaxPopup()
{
    inventoryMaxPopup_ = add(InventoryMaxPopup::create(), Anchor::Middle, centred, kPopupZ);
    inventoryMaxPopup_->setOnClose([this] { showBacking(false); });
}

void Gacha::onEnter()
{
    // The tutorial may have moved on since init() or the last visit, so the step is read again.
    checkTutorialStatus();
    // Has to be cleared before the base class enters the screen.
    if (inSummonTutorial_)
        blockOnFirstEnter = false;
    MenuListScene::onEnter();

    if (inSummonTutorial_)
        tutorialNavigateToPremiumWarp();
    else if (inSquadTutorial_)
        tutorialNavigateToUnits();
    // Lifts the block from init(), but only after the tutorial's own blocker and pointer have been
    // set up.
    blockEvent(false, true);
    footer->refreshCallOut(Screen::Gacha);
}

void Gacha::refreshScene()
{
    MenuListScene::refreshScene();
    reloadList();
}

int Gacha::numberOfRows()
{
    // Asking for the row count also renews the groups, and cellForIndex() reads them, so the count
    // has to be asked for before the cells.
    groups_ = shopManager().getActive();
    return static_cast<int>(groups_.size());
}

Node* Gacha::cellForIndex(int index)
{
    const GachaPair& group = groups_[index];
    Node* banner = group.first.priceType == PriceType::GachaPoint ? createSmallBanner(group) : createLargeBanner(group);
    // The extra 10 is the space between banners: a banner 100 high sits in a row of 110, with 5
    // free above and below.
    auto* row = Node::create(banner->getContentSize() + Size(0, 10));
    row->add(banner, Anchor::Middle, centred);
    return row;
}

void Gacha::requestSummon(int wid, const GachaItemData& item)
{
    // A balance equal to the price is enough. The item's id is copied because the next scene is
    // created later, when the reference may no longer hold.
    if (GachaUtil::balanceFor(item) >= item.price)
        return slideOutAndPush([wid, id = item.id] { return GachaConfirm::createScene(wid, id); });

    blockEventFor(kShortageBlockTime);
    showNotEnoughCurrencyPopup(item);
}

void Gacha::showNotEnoughCurrencyPopup(const GachaItemData& item)
{
    // The packages sell Prism, so a player short of pods gets a plain message with no way on to
    // them.
    if (item.priceType == PriceType::GachaPoint)
        return showPopup("NOT ENOUGH PODS", "Not enough pods.");

    // Made at the first shortage and used again after that. Its close action switches off the
    // backing that is switched on below at each opening.
    if (!noPrismPopup_) {
        noPrismPopup_ = add(NotEnoughPrismPopup::create(), Anchor::Middle, centred, kPopupZ);
        noPrismPopup_->setOnClose([this] { showBacking(false); });
    }
    showBacking(true);
    noPrismPopup_->open();
}

void Gacha::checkTutorialStatus()
{
    inSummonTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Summon);
    inSquadTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Squad);
}

void Gacha::tutorialNavigateToPremiumWarp()
{
    Util::log("[GachaScene] Warp tutorial detected.");
    // Without the button there is nothing to lead the player to, so the touch blocker stays off as
    // well.
    if (!premiumButton_)
        return;
    showTouchBlocker(true, premiumButton_);
    pointAt(premiumButton_, {0, -3});
}

void Gacha::tutorialNavigateToUnits()
{
    Util::log("[GachaScene] Squad tutorial detected.");
    Node* tab = footer->getTab(Screen::Units);
    if (!tab)
        return;
    showTouchBlocker(true, tab);
    // Points down at the middle of the tab from 7 above its top edge: for a tab of 60 by 50 that
    // is {30, 57}.
    pointAt(tab, {widthOf(tab) / 2, heightOf(tab) + 7}, Pointing::Down);
}
