#pragma once

#include "frame/popups/IconDialogPopup.h"

class Button;
class NotEnoughPrismPopup;

/// Tells the player that energy is short, and sells a refill for Prism. Add it to a menu screen, where it puts its
/// follow-up popups beside itself. Its close action runs when the last of them closes, however often it is opened.
class NotEnoughEnergyPopup : public IconDialogPopup {
public:
    static NotEnoughEnergyPopup* create();
    bool init();

    void setParent(eng::Node* parent) override;
    void open() override;

protected:
    eng::Node* createButtons() override;

private:
    void setupTitleNode();
    void setupConfirmPopup();
    void setupNoPrismPopup();
    void getEnergy();
    void showNoPrismPopup();
    void regenEnergy();

    eng::Weak<IconDialogPopup> confirmPopup_;
    eng::Weak<NotEnoughPrismPopup> noPrismPopup_;
    eng::Ref<Button> getEnergyButton_;
};
