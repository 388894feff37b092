/*
 * Pays for one package through the store and shows the result, refreshing the scene before it
 * looks at the status, so that a failed payment brings the screen up to date as well.
 */
#include "shop/packages/PackagePurchase.h"

#include "data/purchase/PurchaseManager.h"
#include "frame/menu/MenuScene.h"
#include "shop/ShopPopups.h"

void buyPackage(MenuScene* screen, const std::string& productId, std::function<void()> onConfirmed)
{
    screen->showLoading(true);
    const auto onPaid = [screen, onConfirmed = std::move(onConfirmed)](const ManagerRequest::Status& status) {
        screen->refreshScene();
        if (status.ok())
            showPurchaseComplete(screen, onConfirmed);
        else
            showPaymentFailure(screen, status);
    };
    purchaseManager().purchaseIapPackage(productId, whileAlive(screen, onPaid));
}
