/*
 * Fills the base dialog with a sale item's text and icon, and leaves its buttons and payment to
 * the shared offer functions, with a shortage popup that is made anew whenever this popup gets a
 * parent.
 */
#include "shop/offers/SaleItemPopup.h"

#include "frame/Util.h"
#include "shop/ShopPopups.h"
#include "shop/offers/Offers.h"
#include "shop/packages/NotEnoughPrismPopup.h"

using namespace eng;

SaleItemPopup* SaleItemPopup::create(const SaleItemData& item)
{
    return make<SaleItemPopup>(item);
}

bool SaleItemPopup::init()
{
    if (!IconDialogPopup::init())
        return false;
    setMessage(Util::LS("PURCHASE ITEM"), item_.description, item_.iconImg);
    return true;
}

Node* SaleItemPopup::createButtons()
{
    // The handler reads noPrismPopup_ at the tap, so the buttons can be built before setParent()
    // has made it.
    return createOfferButtons(
        item_, OfferKind::SaleItem, [this] { close(); },
        [this] { buyOffer(this, item_, OfferKind::SaleItem, noPrismPopup_); });
}

void SaleItemPopup::setParent(Node* parent)
{
    IconDialogPopup::setParent(parent);
    removeFollowUp(noPrismPopup_);
    if (parent)
        setupNoPrismPopup();
}

void SaleItemPopup::setupNoPrismPopup()
{
    noPrismPopup_ = NotEnoughPrismPopup::create();
    addFollowUp(this, noPrismPopup_);
}
