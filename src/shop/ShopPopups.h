// What the shop's popups have in common: some pieces of their faces, and how one leads on to the next.
#pragma once

#include "frame/popups/Popup.h"
#include "net/ManagerRequest.h"

#include <functional>
#include <string>

class Button;
class IconDialogPopup;
class MenuScene;

/// In Prism. The server charges by its own figure.
inline constexpr int kRefillCost = 5;
inline constexpr const char* kEnergyIcon = "icon_stamina.png";
/// How long a popup is given to shrink before the next step begins.
inline constexpr float kPopupHandOverDelay = 0.3f;

/// "NOT ENOUGH", then in red the text of what is short.
eng::Node* createShortageTitle(const std::string& textKey);
/// Moves the button's caption to the left, and follows it with the currency's icon and "-cost".
void showCostOnButton(Button* button, const std::string& currencyIcon, int cost);
/// Says that the energy maximum of this moment has been added.
IconDialogPopup* createEnergyAddedPopup();

/// The menu screen that holds a popup, or null.
MenuScene* screenOf(const Popup* popup);
/// Puts a follow-up popup, still closed, beside its owner, whose close action it copies.
void addFollowUp(const Popup* owner, Popup* followUp);
/// Removes a follow-up popup, if there is one.
void removeFollowUp(Popup* followUp);
/// Closes a popup without running its close action, which stays set for the next opening. The screen stays dim.
void closeForFollowUp(Popup* popup);
/// Calls back after the delay, unless the popup is not on a menu screen then.
void afterClosing(Popup* popup, std::function<void(MenuScene*)> next, float delay = kPopupHandOverDelay);

/// Takes the loading screen down and congratulates the buyer.
void showPurchaseComplete(MenuScene* screen, Popup::Callback onOk = {});
/// Takes the loading screen down. A payment that the store or the player turned down needs no message.
void showPaymentFailure(MenuScene* screen, const ManagerRequest::Status& status);
