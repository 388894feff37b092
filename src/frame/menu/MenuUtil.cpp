/*
 * Makes a badge whose backing stretches sideways to fit a centred, shadowed label.
 */
#include "frame/menu/MenuUtil.h"

#include "engine/scene/NineSlice.h"
#include "frame/widgets/GameLabel.h"

#include <algorithm>

using namespace eng;

Node* MenuUtil::createCalloutBadge(const std::string& text)
{
    constexpr float kHeight = 16.5f;
    // Caps of 7.75 on either side leave a one point column to stretch, so the ends keep their
    // shape.
    auto* badge = NineSlice::create("badge_backing.png", Rect(0, 0, kHeight, kHeight), Rect(7.75f, 0, 1, kHeight));
    auto* label = GameLabel::create(text, 14, FontType::Bold, false, {}, HAlign::Centre, VAlign::Centre);
    label->enableShadow(Colors::Black, {0.5f, -0.5f});
    // A label 5 wide gives the minimum, 16.5, and one 20 wide gives 30.
    badge->setContentSize({std::max(kHeight, label->getContentSize().width + 10), kHeight});
    badge->add(label, Anchor::Middle, centred + Vec2(0, 1));
    return badge;
}

Node* MenuUtil::createCalloutBadge(int number)
{
    return createCalloutBadge(std::to_string(number));
}
