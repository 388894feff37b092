#pragma once

#include "data/shop/SaleItemData.h"
#include "frame/popups/IconDialogPopup.h"

class NotEnoughPrismPopup;

/// Presents and sells a sale item. Add it to a menu screen, where it puts the shortage popup beside itself.
class SaleItemPopup : public IconDialogPopup {
public:
    static SaleItemPopup* create(const SaleItemData& item);
    explicit SaleItemPopup(SaleItemData item) : item_(std::move(item)) {}
    bool init();

    void setParent(eng::Node* parent) override;

protected:
    eng::Node* createButtons() override;

private:
    void setupNoPrismPopup();

    SaleItemData item_;
    eng::Weak<NotEnoughPrismPopup> noPrismPopup_;
};
