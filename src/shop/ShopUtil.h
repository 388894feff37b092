#pragma once

#include "data/purchase/AppsStoreProduct.h"
#include "engine/core/Geometry.h"
#include "frame/widgets/Tap.h"

#include <string>

namespace eng {
class Node;
class Sprite;
} // namespace eng

class Button;

/// The prices, tags and package cells that the shop, the package lists and the offers share.
class ShopUtil {
public:
    static constexpr const char* kPrismIcon = "icon_currency.png";
    /// The name of a package cell's buy button.
    static constexpr const char* kBuyButtonName = "IapButton";

    /// A text with a red stroke through it.
    static eng::Node* createSlashedPrice(const std::string& text, float fontSize);

    /// With an empty product, `shownPrice` is in Prism and is written as it is. Otherwise the product's store price
    /// stands for `basePrice`, and the text is the same proportion of it in the store's currency.
    static std::string getDisplayPrice(int basePrice, int shownPrice, const AppsStoreProduct& product);

    /// Null for a type that has no tag.
    static eng::Sprite* createProductTag(ProductTagType type);

    // An empty icon file leaves the icon out.
    static Button* createSlashedPriceButton(const std::string& price, const std::string& oldPrice,
                                            const std::string& iconFile, TapHandler onTap);
    static Button* createPrice(const std::string& price, const std::string& iconFile, TapHandler onTap);

    /// The cell of one Prism package. It cannot be bought until the store has given its price.
    static eng::Node* createProductInfoContent(const AppsStoreProduct& product, eng::Size size, TapHandler onBuy);
};
