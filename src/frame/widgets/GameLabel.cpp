/*
 * Builds labels from a font, a size and optional shadow. The version with a text colour goes
 * through the plain one and then adds its own colours, and both return null when the label cannot
 * be made.
 */
#include "frame/widgets/GameLabel.h"

#include <cmath>

using namespace eng;

namespace {

constexpr Vec2 kShadowOffset{0.8f, -0.8f};

} // namespace

GameLabel* GameLabel::create(const std::string& text, float size, FontType font, bool shadow, Size dimensions,
                             HAlign hAlign, VAlign vAlign)
{
    // The enum's value is the index into `fonts`, so the two must keep the same order.
    const TextStyle style{.fontFile = fonts.at(static_cast<std::size_t>(font)),
                          .fontSize = size,
                          .dimensions = {std::trunc(dimensions.width), std::trunc(dimensions.height)},
                          .hAlign = hAlign,
                          .vAlign = vAlign};
    auto* label = make<GameLabel>(text, style);
    if (label && shadow)
        label->enableShadow(Colors::Black, kShadowOffset);
    return label;
}

GameLabel* GameLabel::create(const std::string& text, float size, FontType font, Color3 color, bool shadow,
                             Color4 shadowColor)
{
    // No shadow is asked for here, because the plain version would make it black instead of
    // `shadowColor`.
    auto* label = create(text, size, font, false, {}, HAlign::Centre);
    if (!label)
        return nullptr;
    label->setTextColor(color);
    if (shadow)
        label->enableShadow(shadowColor, kShadowOffset);
    return label;
}
