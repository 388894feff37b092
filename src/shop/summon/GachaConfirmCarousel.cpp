// The confirmation's window on what the summon group can give.

#include "shop/summon/GachaConfirmPopup.h"

#include "data/item/GameManager.h"
#include "data/shop/ShopManager.h"
#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/SpriteCarousel.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr float kWindowHeight = 190;
constexpr float kStripPadding = 4;
constexpr float kStarSpacing = 17;
constexpr float kStarRowHeight = 16;
constexpr float kInfoFadeTime = 0.1f;
constexpr int kStripZ = 1;

constexpr int kInfoHolderTag = 555;
constexpr int kInfoLabelTag = 556;
constexpr int kInfoStarsTag = 557;

Node* createStrip(float width, Node* content)
{
    auto* strip = NineSlice::create("cell_backing.png", Size(width, heightOf(content) + kStripPadding));
    strip->add(content, Anchor::Middle, centred);
    return strip;
}

Node* createStars(int rarity)
{
    // Three stars make a row 49 wide, with the stars starting at 0, 17 and 34.
    auto* stars = Node::create({static_cast<float>(rarity) * kStarSpacing - 2, kStarRowHeight});
    for (int star = 0; star < rarity; ++star)
        stars->add(Sprite::create("icon_star.png"), Anchor::MiddleLeft,
                   at(0, 0.5f) + Vec2(static_cast<float>(star) * kStarSpacing, 0));
    // Lets a fade of the whole info block reach the single stars; the holder in createInfo() needs
    // the same setting for the fade to get this far.
    stars->setCascadeOpacity(true);
    return stars;
}

/// An entry's name over its stars.
Node* createInfo(const std::string& name, int rarity)
{
    GameLabel* label = shadowLabel(name + " " + UnitManager::getRarityShortStr(rarity), 12);
    auto* holder = Node::create({widthOf(label), heightOf(label) + kStarRowHeight});
    holder->add(label, Anchor::TopMiddle, at(0.5f, 1))->setTag(kInfoLabelTag);
    holder->add(createStars(rarity), Anchor::BottomMiddle, at(0.5f, 0))->setTag(kInfoStarsTag);
    // updateCarouselInfo() and fadeOutCarouselInfo() find the block inside its strip by this tag,
    // so each new block must carry it.
    holder->setTag(kInfoHolderTag);
    holder->setCascadeOpacity(true);
    return holder;
}

} // namespace

Node* GachaConfirmPopup::setupCarouselNode(float top)
{
    const float width = getContentSize().width;
    auto* window = add(ClippingNode::create(Size(0.9f * width, kWindowHeight)), Anchor::TopMiddle, {width / 2, top});
    window->add(Sprite::create("bg_platform.png"), {0.5f, 0.45f}, centred);

    // The range comes from the whole group, not from the carousel's entries.
    const auto [lowest, highest] = shopManager().getBoundingRarity(item_.wid);
    Node* title = createCarouselTitleNode(UnitManager::getRarityStr(lowest), UnitManager::getRarityStr(highest));
    window->add(title, Anchor::TopMiddle, at(0.5f, 1) + Vec2(0, 1), kStripZ);
    // The text is a placeholder. It gives the strip its height, which setupCarousel() needs to
    // know where the pictures must end, and is replaced before that method returns. The raised
    // z-order keeps both strips in front of the carousel, which is added after them.
    infoNode_ =
        window->add(createCarouselInfoNode("Empty", 1), Anchor::BottomMiddle, at(0.5f, 0) - Vec2(0, 1), kStripZ);
    setupCarousel(window, bottomOf(title), topOf(infoNode_));
    return window;
}

Node* GachaConfirmPopup::createCarouselTitleNode(const std::string& lowest, const std::string& highest) const
{
    constexpr float gap = 5;
    Node* range = rowOf({{shadowLabel("Warp range:", 12)},
                         {shadowLabel(lowest, 12, Colors::Yellow), gap},
                         {shadowLabel("to", 12), gap},
                         {shadowLabel(highest, 12, Colors::Yellow), gap}});
    return createStrip(getContentSize().width, range);
}

Node* GachaConfirmPopup::createCarouselInfoNode(const std::string& name, int rarity) const
{
    return createStrip(getContentSize().width, createInfo(name, rarity));
}

void GachaConfirmPopup::setupCarousel(Node* window, float top, float bottom)
{
    std::vector<std::string> pictures;
    // One picture for each entry, in the same order, so that the carousel's index is also an index
    // into entries_. Units show their full picture, other items their own image.
    for (const GachaCarouselData& entry : entries_) {
        const GameItemData item = gameManager().getGameItemById(entry.gameItemId);
        pictures.push_back(item.itemType == GameItemType::Unit ? UnitManager::getUnitFullImg(item.itemId) : item.img);
    }

    carousel_ = Sprite3DCarousel::create(pictures);
    // The coordinates grow upwards, so top is the larger one: a top of 165 and a bottom of 35
    // leave a height of 130.
    carousel_->setContentSize({widthOf(window), top - bottom});
    window->add(carousel_.get(), Anchor::TopMiddle, {widthOf(window) / 2, top});
    carousel_->loadIndex(0);
    carousel_->enableAutoSwipe();
    // The two handlers work as a pair: the old text fades when a change starts, and the new one is
    // put in once the index has changed.
    carousel_->setOnIndexChangeStart([this] { fadeOutCarouselInfo(); });
    carousel_->setOnIndexChanged([this] { updateCarouselInfo(); });
    // Writes the first entry's text directly, without waiting for a change of index.
    updateCarouselInfo();
}

void GachaConfirmPopup::updateCarouselInfo()
{
    // Needs at least one entry, which init() ensures by refusing an empty list.
    const GameItemData item = gameManager().getGameItemById(entries_[carousel_->getIndex()].gameItemId);
    // Items that are not units have no rarity to look up and are shown with one star.
    const int rarity = item.itemType == GameItemType::Unit ? unitManager().getUnitInfoByUnitId(item.itemId).rarity : 1;

    // The whole block is replaced, since its width and its number of stars depend on the entry.
    // The new one starts invisible and fades in.
    infoNode_->removeChildByTag(kInfoHolderTag);
    Node* info = infoNode_->add(createInfo(item.name, rarity), Anchor::Middle, centred);
    info->setOpacity(0);
    info->runAction(act::fadeIn(kInfoFadeTime));
}

void GachaConfirmPopup::fadeOutCarouselInfo()
{
    // Only hides the block. It stays in the strip until updateCarouselInfo() removes it, and the
    // placeholder makes sure that there is one from the start.
    infoNode_->getChildByTag(kInfoHolderTag)->runAction(act::fadeOut(kInfoFadeTime));
}

void GachaConfirmPopup::refreshPopup()
{
    // The size stays the same; it is set again for the sake of the layout that goes with it.
    carousel_->setContentSize(carousel_->getContentSize());
}
