#pragma once

#include "data/shop/GachaItemData.h"
#include "frame/menu/MenuListScene.h"

#include <vector>

class Button;
class InventoryMaxPopup;
class NotEnoughPrismPopup;

/// The Pod Warp Station: a banner for each summon group that is on now. It has a back button only on the visit for
/// which the stored key `ShopManager::ENABLE_BACK_BUTTON_GACHA` was set.
class Gacha : public MenuListScene {
public:
    static Gacha* create();
    static eng::Scene* createScene();
    bool init();

    void onEnter() override;
    void refreshScene() override;

protected:
    int numberOfRows() override;
    eng::Node* cellForIndex(int index) override;

private:
    void setupInventoryMaxPopup();
    void requestSummon(int wid, const GachaItemData& item);
    void showNotEnoughCurrencyPopup(const GachaItemData& item);

    void checkTutorialStatus();
    void tutorialNavigateToPremiumWarp();
    void tutorialNavigateToUnits();

    // GachaBanners.cpp
    eng::Node* createSmallBanner(const GachaPair& group);
    eng::Node* createLargeBanner(const GachaPair& group);
    static void addCountBadge(eng::Node* button, const GachaItemData& item);

    /// Read when the rows are counted, so that a group which ends meanwhile cannot shift them.
    std::vector<GachaPair> groups_;
    eng::Ref<InventoryMaxPopup> inventoryMaxPopup_;
    eng::Ref<NotEnoughPrismPopup> noPrismPopup_;
    /// The single summon of the last premium banner, at which the tutorial points.
    eng::Weak<Button> premiumButton_;
    bool inSummonTutorial_ = false;
    bool inSquadTutorial_ = false;
};
