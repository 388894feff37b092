#pragma once

#include "frame/popups/IconDialogPopup.h"

class MenuScene;
class PrismPopup;

/// Tells the player that Prism is short, and leads on to the packages. Add it to a menu screen, where it puts the
/// package list beside itself. Its close action runs when the player backs out of either, however often it is opened.
class NotEnoughPrismPopup : public IconDialogPopup {
public:
    static NotEnoughPrismPopup* create();
    bool init();

    void setParent(eng::Node* parent) override;
    /// Runs when the player dismisses the message that a package has been bought.
    void setOnPurchaseConfirmClose(Callback callback);

protected:
    eng::Node* createButtons() override;

private:
    void setupTitleNode();
    void setupPrismPopup();
    void getPrisms();
    void showPackages(MenuScene* screen);

    eng::Weak<PrismPopup> prismPopup_;
    Callback onPurchaseConfirmClose_;
};
