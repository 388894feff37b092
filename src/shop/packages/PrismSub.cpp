#include "shop/packages/PrismSub.h"

#include "data/purchase/PurchaseManager.h"
#include "frame/widgets/Button.h"
#include "shop/ShopUtil.h"
#include "shop/packages/PackagePurchase.h"

using namespace eng;

namespace {

constexpr Size kCellSize{250, 50};
/// The cells' frames have a margin of glow, so they may overlap a little.
constexpr Size kCellOverlap{0, 4};
constexpr int kThumbHeight = 50;
/// How far the backing reaches up behind the shop's tab.
constexpr float kBackingRise = 20;

} // namespace

PrismSub* PrismSub::create(MenuScrollScene* owner, Size viewSize)
{
    return make<PrismSub>(owner, viewSize);
}

bool PrismSub::init(MenuScrollScene* owner, Size size)
{
    packages_ = purchaseManager().getIapProducts(ProductStatus::Listed);
    return SubScrollListView::init(owner, size);
}

void PrismSub::addScrollView(Layer* content)
{
    SubScrollListView::addScrollView(content);
    enableScrollBar(true, static_cast<int>(widthOf(listBacking)), kThumbHeight);
    scrollBar->follow(scrollView);
}

Node* PrismSub::cellForIndex(int index)
{
    const AppsStoreProduct& package = packages_[index];
    Node* cell = ShopUtil::createProductInfoContent(package, kCellSize, [this, id = package.productId] {
        // Once bought, a package has lost its first-purchase amount.
        buyPackage(ownerScene, id, whileAlive(this, [this] { reloadList(); }));
    });
    buyButtons_.emplace_back(cell->getChildByName<Button>(ShopUtil::kBuyButtonName));

    auto* wrapper = Node::create(kCellSize - kCellOverlap);
    wrapper->add(cell, Anchor::Middle, centred);
    return wrapper;
}

void PrismSub::scrollViewDidScroll(uix::ScrollView* view)
{
    SubScrollListView::scrollViewDidScroll(view);
    activateVisibleButtons();
}

void PrismSub::reloadList()
{
    buyButtons_.clear();
    SubScrollListView::reloadList();
    // The base sizes the backing after the scroll view and its bar are in, so it is raised here.
    if (scrollView) {
        listBacking->setContentSize(listBacking->getContentSize() + Size(0, kBackingRise));
        listBacking->setPositionY(listBacking->getPositionY() + kBackingRise);
    }
    activateVisibleButtons();
}

void PrismSub::activateVisibleButtons()
{
    for (std::size_t index = 0; index < buyButtons_.size(); ++index)
        buyButtons_[index]->setActive(scrollView->isNodeVisible(rows[index]));
}
