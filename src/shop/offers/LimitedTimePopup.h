#pragma once

#include "data/shop/SaleItemData.h"
#include "frame/popups/Popup.h"

class CountDownTimer;
class Dialog;
class NotEnoughPrismPopup;

/// Presents and sells an offer that runs on the player's own countdown. Add it to a menu screen, where it puts its
/// follow-up popups beside itself. It goes on working after it has closed, so leave it on the screen.
class LimitedTimePopup : public Popup {
public:
    static LimitedTimePopup* create(int saleItemId);
    bool init(int saleItemId);

    void setParent(eng::Node* parent) override;
    /// Sets the countdown by the server's clock again.
    void refreshPopup() override;

private:
    void setupPopup();
    void addInfoButton(const eng::Node* title);
    eng::Node* createImgNode() const;
    eng::Node* createDescription() const;
    eng::Node* createButtons();
    void setupLeaveConfirmPopup();
    void setupNoPrismPopup();
    void askBeforeLeaving();
    void showBacking(bool show) const;

    SaleItemData item_;
    UserSaleItemCountdownData countdown_;
    eng::Ref<CountDownTimer> timer_;
    eng::Weak<Dialog> leaveConfirmPopup_;
    eng::Weak<NotEnoughPrismPopup> noPrismPopup_;
};
