#pragma once

#include "data/purchase/AppsStoreProduct.h"
#include "data/shop/SaleItemData.h"
#include "frame/menu/MenuListScene.h"
#include "frame/widgets/Tap.h"

#include <string>
#include <utility>
#include <vector>

class CountDownTimer;
class LimitedTimePopup;
class NotEnoughPrismPopup;
class SaleItemPopup;

/// Everything that can be bought outside summoning, in one column: Prism packages, limited-time offers, sale items, a
/// larger inventory and an energy refill. What is on offer is read once, when the screen is built.
class Shop : public MenuListScene {
public:
    static Shop* create();
    static eng::Scene* createScene();
    bool init();

    void onEnter() override;
    void fadeInElements() override;
    void fadeOutElements() override;
    void refreshScene() override;
    void addScrollView(eng::Layer* content) override;
    void scrollViewDidScroll(uix::ScrollView* view) override;
    void reloadList() override;

protected:
    eng::Node* cellForIndex(int index) override;
    int numberOfRows() override;

private:
    /// The question before a refill or an expansion.
    struct Confirmation {
        std::string title;
        std::string message;
        std::string cancelText;
        std::string confirmText;
        std::string currencyIcon;
        int cost = 0;
        /// Empty for none.
        std::string picture;
        TapHandler onConfirm;
    };

    void setupScene();
    void setupBackingHeader();
    void openOffer(Popup* popup, Popup* previous);

    // ShopRows.cpp
    eng::Node* createListRow(int index);
    eng::Size packageListSize();
    eng::Node* createLimitedTimeItem(const UserSaleItemCountdownData& countdown);
    eng::Node* createSaleItem(const SaleItemData& item);
    eng::Node* createExpandInventory();
    eng::Node* createRecoverEnergy();

    // ShopRefills.cpp
    void recoverStamina();
    void onStaminaRecovered(const ManagerRequest::Status& status);
    void expandInventory();
    void onInventoryExpanded(const ManagerRequest::Status& status);
    void payAfterClosing(Popup* confirmation, int cost, Callback request);
    Popup* createPopup(const Confirmation& confirmation);
    eng::Node* createPopupButtons(Popup* popup, const Confirmation& confirmation);

    std::vector<AppsStoreProduct> packages_;
    std::vector<UserSaleItemCountdownData> limitedTimeOffers_;
    std::vector<SaleItemData> saleItems_;
    std::vector<std::pair<UserSaleItemCountdownData, eng::Ref<CountDownTimer>>> timers_;
    /// Only with packages.
    eng::Ref<eng::Node> backingHeader_;
    eng::Ref<Popup> energyPopup_;
    eng::Ref<Popup> energyAddedPopup_;
    eng::Ref<Popup> inventoryPopup_;
    eng::Ref<NotEnoughPrismPopup> noPrismPopup_;
    eng::Ref<LimitedTimePopup> limitedTimePopup_;
    eng::Ref<SaleItemPopup> saleItemPopup_;
};
