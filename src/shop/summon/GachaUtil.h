#pragma once

#include "data/shop/GachaItemData.h"
#include "frame/widgets/Button.h"

#include <string>

/// The price buttons of the summon screens. `highlight`, unless empty, is the part of the price text to colour.
class GachaUtil {
public:
    /// An icon and a text; without the icon's picture it stays blank.
    static Button* createIconButton(const std::string& iconFile, const std::string& text, eng::Size size, float gap,
                                    ButtonType type, const std::string& highlight, eng::Color3 color);
    /// A caption, an icon and a text.
    static Button* createMiddleIconButton(const std::string& caption, const std::string& iconFile,
                                          const std::string& text, eng::Size size, ButtonType type,
                                          const std::string& highlight, eng::Color3 color);

    /// What the player holds of the item's currency.
    static int balanceFor(const GachaItemData& item);
    /// "balance/price"
    static std::string priceText(const GachaItemData& item);
};
