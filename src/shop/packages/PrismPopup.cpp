/*
 * Lists the Prism packages in a scrolling popup and sells the one that is tapped. reloadList takes
 * a fresh copy of the listed products, and the row count and the cells are both drawn from that
 * copy. A tap closes the popup, and once it has closed the product id goes to buyPackage together
 * with the purchase callback.
 */
#include "shop/packages/PrismPopup.h"

#include "data/purchase/PurchaseManager.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "shop/ShopPopups.h"
#include "shop/ShopUtil.h"
#include "shop/packages/PackagePurchase.h"

using namespace eng;

namespace {

constexpr Size kCellSize{230, 50};
constexpr float kPurchaseDelay = 0.5f;

} // namespace

PrismPopup* PrismPopup::create()
{
    return make<PrismPopup>();
}

bool PrismPopup::init()
{
    if (!ScrollPopup::init())
        return false;
    setContentSize({kDefaultSize.width, 0.8f * visibleSize().height});
    titleLabel = add(shadowLabel(Util::LS("PRISMS"), 14), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 15));

    auto* cancel = add(textButton(ButtonType::Cancel, "CANCEL"), Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, 20));
    onTap(cancel, [this] { close(); });
    button = cancel;
    reloadList();
    return true;
}

void PrismPopup::reloadList()
{
    // Must come before the base reloads, because the rows are counted and built from packages_.
    packages_ = purchaseManager().getIapProducts(ProductStatus::Listed);
    ScrollPopup::reloadList();
}

Node* PrismPopup::cellForIndex(int index)
{
    const AppsStoreProduct& package = packages_[index];
    // The handler copies the id, since the next reload replaces packages_ and a reference into it
    // would dangle.
    return ShopUtil::createProductInfoContent(package, kCellSize, [this, id = package.productId] { buy(id); });
}

void PrismPopup::buy(const std::string& productId)
{
    // A second button can be hit while the popup shrinks.
    if (!isOpen())
        return;
    closeForFollowUp(this);
    afterClosing(
        this, [this, productId](MenuScene* screen) { buyPackage(screen, productId, onPurchaseConfirmClose_); },
        kPurchaseDelay);
}
