// What sale items and limited-time offers share: their price buttons, and the two ways of paying for one.
#pragma once

#include "data/shop/SaleItemData.h"
#include "engine/core/Color.h"
#include "frame/widgets/Tap.h"

namespace eng {
class Node;
}

class CountDownTimer;
class Popup;

/// The server has requests of its own for each.
enum class OfferKind { SaleItem, LimitedTime };

/// CLOSE and the price. The old price shows on a limited-time offer, and on a sale item that has become cheaper.
eng::Node* createOfferButtons(const SaleItemData& item, OfferKind kind, TapHandler onClose, TapHandler onBuy);

/// A clock of the time left, which shows zeros once the offer has run out.
CountDownTimer* createOfferTimer(const UserSaleItemCountdownData& countdown, eng::Color3 color);

/// Closes the offer's popup and pays: through the store for an item that has a product there, and otherwise with
/// Prism. A player who has too little gets the shortage popup instead.
void buyOffer(Popup* offerPopup, const SaleItemData& item, OfferKind kind, Popup* shortagePopup);
