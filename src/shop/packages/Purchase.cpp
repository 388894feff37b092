/*
 * Shows the store's products as rows on a screen of their own, reading them once in init, so the
 * reload after a purchase builds the rows from the same records.
 */
#include "shop/packages/Purchase.h"

#include "data/purchase/PurchaseManager.h"
#include "frame/Util.h"
#include "shop/ShopUtil.h"
#include "shop/packages/PackagePurchase.h"

using namespace eng;

Purchase* Purchase::create()
{
    return make<Purchase>();
}

Scene* Purchase::createScene()
{
    return sceneOf(create(), Screen::Purchase);
}

bool Purchase::init()
{
    if (!MenuListScene::init())
        return false;
    products_ = purchaseManager().getIapProducts();
    addBackgroundImage("bg.png");
    addSubHeader(Util::LS("IN APP PURCHASE"));
    return true;
}

Node* Purchase::cellForIndex(int index)
{
    const AppsStoreProduct& product = products_[index];
    // The list is itself the menu screen here, so it passes itself to buyPackage.
    return ShopUtil::createProductInfoContent(
        product, {280, 60}, [this, id = product.productId] { buyPackage(this, id, [this] { reloadList(); }); });
}
