/*
 * Turns store products and prices into the labels, buttons and cells that offer them. A package
 * cell is put together from a tag, an icon, an amount and a buy button, and asks the shop manager
 * whether the first-purchase amount applies. Both kinds of price button go through one builder and
 * differ in width and in the struck-out old price. Store prices come as text, so getDisplayPrice()
 * parses them before working out a proportion. Nothing is kept between calls.
 */
#include "shop/ShopUtil.h"

#include "data/shop/ShopManager.h"
#include "engine/core/Text.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"

#include <charconv>
#include <cmath>

using namespace eng;

namespace {

constexpr float kPriceGap = 5;
constexpr float kPriceMargin = 4;
constexpr int kStrokeOpacity = 170;
constexpr float kSlashedButtonWidth = 120;
constexpr Vec2 kSpecialButtonAnchor{0, 0.46f};
constexpr Size kBuyButtonSize{65, 30};

/// The store writes its prices the same way everywhere, so the process's locale must play no part.
float parsePrice(std::string text)
{
    // Parsing would stop at a comma, so "1,234.50" would be read as 1 without this.
    std::erase(text, ',');
    // Stays 0 if the text does not begin with a number.
    float price = 0;
    std::from_chars(text.data(), text.data() + text.size(), price, std::chars_format::fixed);
    // from_chars also accepts "inf" and "nan", which could not be rounded to cents later.
    return std::isfinite(price) ? price : 0;
}

Button* createPriceButton(float width, Node* oldPrice, const std::string& price, const std::string& iconFile,
                          TapHandler handler)
{
    auto* button = textButton(ButtonType::Special, "", {width, 0});
    button->setAnchorPoint(kSpecialButtonAnchor);
    button->setOnTouch(std::move(handler));

    Node* content =
        rowOf({{Sprite::create(iconFile)}, {oldPrice, kPriceGap, 0.4f}, {outlinedLabel(price, 14), kPriceGap, 0.35f}});
    // Uses the button's measured width, because createPrice() passes 0. At 120 the content gets
    // 112.
    shrinkToWidth(button->add(content, Anchor::Middle, centred), widthOf(button) - 2 * kPriceMargin);
    return button;
}

std::string prismAmount(int amount)
{
    // Anything below 2 takes the singular, 0 included.
    return std::to_string(amount) + " " + Util::LS(amount < 2 ? "PRISM" : "PRISMS");
}

void addAmount(Node* cell, const AppsStoreProduct& product, bool firstPurchase)
{
    const bool described = !product.description.empty();
    // A first purchase shows its own amount, which differs from the regular one in product.point.
    GameLabel* amount = firstPurchase ? plainLabel(prismAmount(product.pointFirstTime), 12)
                                      : shadowLabel(prismAmount(product.point), 12);
    cell->add(amount, Anchor::MiddleLeft, at(0.3f, described ? 0.6f : 0.5f));
    // Colours only the digits, so the number must be written exactly as prismAmount() wrote it.
    if (firstPurchase)
        Util::setLabelStringColor(amount, std::to_string(product.pointFirstTime), Colors::Yellow);

    if (described) {
        auto* description = cell->add(shadowLabel(product.description, 10), Anchor::MiddleLeft, at(0.3f, 0.4f));
        // Text starts at 0.3 of the cell and the buy button ends at 0.95, which leaves 0.65 less
        // the button and a margin. In a cell 260 wide that is 169 - 69 = 100.
        shrinkToWidth(description, 0.65f * widthOf(cell) - kBuyButtonSize.width - kPriceMargin);
    } else if (firstPurchase) {
        // The amount makes way for the struck-out regular amount on its left. It has to move
        // first, as the other is placed by its left edge.
        amount->setPositionX(amount->getPositionX() + 10);
        cell->add(ShopUtil::createSlashedPrice(std::to_string(product.point), 8), Anchor::MiddleRight,
                  {leftOf(amount) - kPriceGap, amount->getPositionY()});
    }
}

Button* createBuyButton(const AppsStoreProduct& product, TapHandler onBuy)
{
    // Without a store price the button reads "0.00" after the unit and is made inactive below.
    const bool priced = !product.price.empty();
    auto* button =
        textButton(ButtonType::Special, product.priceUnit + (priced ? product.price : "0.00"), kBuyButtonSize);
    button->getLabel()->setFontSize(10);
    button->setName(ShopUtil::kBuyButtonName);
    button->setSound(Sfx::PurchaseConfirm);
    button->setOnTouch(std::move(onBuy));
    button->setActive(priced);
    return button;
}

} // namespace

Node* ShopUtil::createSlashedPrice(const std::string& text, float fontSize)
{
    GameLabel* label = outlinedLabel(text, fontSize);
    const auto [width, height] = label->getContentSize();
    auto* node = Node::create({width, height});
    node->add(label, Anchor::Middle, centred);

    // The stroke climbs from left to right. For a label 20 high the rise is 16 and the inset 2, so
    // the red runs from 2 to 14 and the shadow from 1 to 13.
    const float rise = std::trunc(0.8f * height);
    const float inset = std::trunc((height - rise) / 2);
    const auto addStroke = [&](float drop, Color4 color, int z) {
        auto* stroke = DrawNode::create();
        stroke->setContentSize({label->getContentSize().width, rise});
        stroke->drawSegment({widthOf(stroke), rise - inset - drop}, {0, inset - drop}, 1, color);
        node->add(stroke, Anchor::Middle, centred, z);
    };
    // The shadow lies behind the digits and the red lets them show through, or a short number could not be read.
    addStroke(1, Colors::Black, -1);
    addStroke(0, {Colors::Red, kStrokeOpacity}, 1);
    return node;
}

std::string ShopUtil::getDisplayPrice(int basePrice, int shownPrice, const AppsStoreProduct& product)
{
    // A negative id marks the empty product, whose price is in Prism and needs no conversion.
    if (product.id < 0)
        return std::to_string(shownPrice);

    // A store price of "10.00" for a base of 200 and a shown price of 100 gives 5.00. A base of 0
    // is taken as 1 to avoid dividing by zero.
    const float price =
        parsePrice(product.price) / static_cast<float>(basePrice == 0 ? 1 : basePrice) * static_cast<float>(shownPrice);
    // Rounded once, so that 4.99998 carries into the whole part.
    const long long cents = std::llround(static_cast<double>(price) * 100);
    // The cents are padded to two digits, so 505 is written as 5.05.
    return product.priceUnit + format("%lld.%02lld", cents / 100, cents % 100);
}

Sprite* ShopUtil::createProductTag(ProductTagType type)
{
    switch (type) {
    case ProductTagType::Popular:
        return Sprite::create("shop_tag_popular.png");
    case ProductTagType::Best:
        return Sprite::create("shop_tag_best.png");
    case ProductTagType::OneTime:
        return Sprite::create("shop_tag_one_time.png");
    default:
        return nullptr;
    }
}

Button* ShopUtil::createSlashedPriceButton(const std::string& price, const std::string& oldPrice,
                                           const std::string& iconFile, TapHandler onTap)
{
    return createPriceButton(kSlashedButtonWidth, createSlashedPrice(oldPrice, 12), price, iconFile, std::move(onTap));
}

Button* ShopUtil::createPrice(const std::string& price, const std::string& iconFile, TapHandler onTap)
{
    return createPriceButton(0, nullptr, price, iconFile, std::move(onTap));
}

Node* ShopUtil::createProductInfoContent(const AppsStoreProduct& product, Size size, TapHandler onBuy)
{
    const bool firstPurchase = shopManager().isFirstTimeSpender(product);
    auto* cell = Node::create(size);
    cell->add(NineSlice::create("window_frame.png", size), Anchor::Middle, centred);

    // A first purchase shows the one-time tag in place of the product's own, even a popular one.
    // Once it has been made, a product tagged as one-time shows no tag.
    if (firstPurchase || product.tagType != ProductTagType::OneTime) {
        cell->add(createProductTag(firstPurchase ? ProductTagType::OneTime : product.tagType), Anchor::TopMiddle,
                  at(0.5f, 1) - Vec2(20, 6));
    }
    Sprite* icon = Sprite::createIfPresent(product.img);
    // A product without a picture of its own falls back to the Prism icon.
    cell->add(icon ? icon : Sprite::create(kPrismIcon), Anchor::Middle, at(0.13f, 0.5f));
    addAmount(cell, product, firstPurchase);
    // Anchored by its right edge, so the button grows to the left, towards the text that
    // addAmount() has kept clear of it.
    cell->add(createBuyButton(product, std::move(onBuy)), {1, kSpecialButtonAnchor.y}, at(0.95f, 0.5f));
    return cell;
}
