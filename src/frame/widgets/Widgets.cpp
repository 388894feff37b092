/*
 * Builds styled labels, buttons and touch areas, so that screens need not set up each widget by
 * hand. Plain, shadowed and outlined labels share one helper that creates and colours the text,
 * while wrapped ones go straight to GameLabel. A label or button that cannot be created comes back
 * as null.
 */
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

GameLabel* colouredLabel(const std::string& text, float size, Color3 color, FontType font, bool shadow)
{
    auto* label = GameLabel::create(text, size, font, shadow);
    if (label)
        label->setTextColor(color);
    return label;
}

} // namespace

GameLabel* plainLabel(const std::string& text, float size, Color3 color, FontType font)
{
    return colouredLabel(text, size, color, font, false);
}

GameLabel* shadowLabel(const std::string& text, float size, Color3 color, FontType font)
{
    return colouredLabel(text, size, color, font, true);
}

GameLabel* outlinedLabel(const std::string& text, float size, Color3 color, float outline, FontType font)
{
    auto* label = plainLabel(text, size, color, font);
    if (label)
        label->enableOutline(Colors::Black, outline);
    return label;
}

GameLabel* wrappedLabel(const std::string& text, float size, float width, HAlign align, FontType font, bool shadow)
{
    return GameLabel::create(text, size, font, shadow, {width, 0}, align);
}

Button* textButton(ButtonType type, const std::string& text, Size size)
{
    auto* button = Button::create(type);
    if (!button)
        return nullptr;
    // The look's own size is read before it is overwritten. With a look of 90 by 40, a size of
    // {120, 0} gives 120 by 40.
    const Size own = button->getContentSize();
    button->setContentSize({size.width > 0 ? size.width : own.width, size.height > 0 ? size.height : own.height});
    button->setLabelText(text);
    return button;
}

void onTap(ButtonBase* button, TapHandler handler)
{
    button->setOnTouch(std::move(handler));
}

void onTap(TouchNode* area, TapHandler handler)
{
    area->onTouch = std::move(handler);
}

// The size is taken once, at the call, so give the node its final size first.
TouchNode* swallowTouches(Node* node)
{
    return node->add(TouchNode::create(node->getContentSize()), Anchor::Middle, centred);
}
