#pragma once

#include "data/purchase/AppsStoreProduct.h"
#include "frame/popups/ScrollPopup.h"

#include <vector>

/// The Prism packages in a popup, for a player who has run short. It must be on a menu screen to sell one.
class PrismPopup : public ScrollPopup {
public:
    static PrismPopup* create();
    bool init();

    eng::Node* cellForIndex(int index) override;
    int numberOfRows() override { return static_cast<int>(packages_.size()); }
    /// Reads the packages again, since their prices may have arrived.
    void reloadList() override;

    /// Runs when the player dismisses the message that a package has been bought.
    void setOnPurchaseConfirmClose(Callback callback) { onPurchaseConfirmClose_ = std::move(callback); }

private:
    void buy(const std::string& productId);

    std::vector<AppsStoreProduct> packages_;
    Callback onPurchaseConfirmClose_;
};
