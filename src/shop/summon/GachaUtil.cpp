/*
 * Builds price buttons by setting labels and an icon side by side in a row, then centring that row
 * on a button without a title and shrinking it to fit. Both public builders share the same two
 * helpers for the coloured price and the button; the remaining methods supply the balance and
 * price as numbers or text.
 */
#include "shop/summon/GachaUtil.h"

#include "data/shop/ShopManager.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr float kTextSize = 11;
constexpr float kTextAnchorY = 0.35f;
constexpr float kIconAnchorY = 0.45f;
constexpr float kMargin = 3;

GameLabel* createPriceLabel(const std::string& text, const std::string& highlight, Color3 color)
{
    GameLabel* label = outlinedLabel(text, kTextSize);
    if (!highlight.empty())
        Util::setLabelStringColor(label, highlight, color);
    return label;
}

Button* createButtonHolding(Node* content, Size size, ButtonType type)
{
    Button* button = textButton(type, "", size);
    // Content may be null when the icon could not be made; the button is then returned blank.
    // Otherwise a margin of 3 stays free on either side, so a button 100 wide leaves 94 for the
    // row.
    if (button->add(content, Anchor::Middle, centred))
        shrinkToWidth(content, size.width - 2 * kMargin);
    return button;
}

} // namespace

Button* GachaUtil::createIconButton(const std::string& iconFile, const std::string& text, Size size, float gap,
                                    ButtonType type, const std::string& highlight, Color3 color)
{
    Sprite* icon = Sprite::create(iconFile);
    Node* content =
        icon ? rowOf({{icon, 0, kIconAnchorY}, {createPriceLabel(text, highlight, color), gap, kTextAnchorY}})
             : nullptr;
    return createButtonHolding(content, size, type);
}

Button* GachaUtil::createMiddleIconButton(const std::string& caption, const std::string& iconFile,
                                          const std::string& text, Size size, ButtonType type,
                                          const std::string& highlight, Color3 color)
{
    Node* content = rowOf({{outlinedLabel(caption, kTextSize), 0, kTextAnchorY},
                           {Sprite::create(iconFile), 5, kIconAnchorY},
                           {createPriceLabel(text, highlight, color), 2, kTextAnchorY}});
    return createButtonHolding(content, size, type);
}

int GachaUtil::balanceFor(const GachaItemData& item)
{
    return shopManager().getCurrentPointByPriceType(item.priceType);
}

std::string GachaUtil::priceText(const GachaItemData& item)
{
    // A balance of 30 against a price of 100 reads "30/100".
    return std::to_string(balanceFor(item)) + "/" + std::to_string(item.price);
}
