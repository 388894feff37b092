/*
 * Puts a label on a bubble picture, fits the two to each other and optionally gives them a timed
 * appearance. init checks the level limit first, then shrinks the label to the bubble, narrows the
 * bubble to the label and starts the timed sequences last.
 */
#include "frame/menu/TextBubble.h"

#include "data/user/UserManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "frame/widgets/GameLabel.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kTextMargin = 6;
// With a bubble 100 wide and a label 40 wide, (40 + 12) / 100 gives 0.52, so 0.7 is used.
constexpr float kNarrowestScale = 0.7f;
constexpr float kDelay = 0.5f;
constexpr float kFadeSeconds = 0.5f;

} // namespace

TextBubble* TextBubble::create(const std::string& text, float displayTime, int levelLimit)
{
    return make<TextBubble>(text, displayTime, levelLimit);
}

bool TextBubble::init(const std::string& text, float displayTime, int levelLimit)
{
    // The empty node gets no sequence, so it does not remove itself even with a display time.
    if (levelLimit != kNoLevelLimit && userManager().getUserData().level >= levelLimit)
        return true;
    auto* bubble = Sprite::create("text_bubble.png");
    auto* label = GameLabel::create(text, 8);
    if (!bubble || !label)
        return true;

    setContentSize(bubble->getContentSize());
    add(bubble, Anchor::Middle, centred);
    add(label, Anchor::Middle, at(0.5f, 0.7f));
    label->enableShadow(Colors::Black, {0.5f, -0.5f});
    shrinkToWidth(label, getContentSize().width - 2 * kTextMargin);
    // A bubble lies over other things, so it is no wider than it must be.
    bubble->setScaleX(std::max((widthOf(label) + 2 * kTextMargin) / widthOf(bubble), kNarrowestScale));

    if (displayTime > 0) {
        showBriefly(bubble, displayTime);
        showBriefly(label, displayTime);
    }
    return true;
}

void TextBubble::showBriefly(Node* part, float displayTime)
{
    part->setVisible(false);
    // The quick fade-out runs while the part is hidden, so that it is transparent when shown and
    // the fade-in starts from nothing. A display time of 3 takes 0.5 + 0.01 + 0.5 + 3 + 0.5 = 4.51
    // seconds in all.
    part->runAction(act::sequence(act::delay(kDelay), act::fadeOut(0.01f), act::show(),
                                  act::easeSineIn(act::fadeIn(kFadeSeconds)), act::delay(displayTime),
                                  act::easeSineOut(act::fadeOut(kFadeSeconds)),
                                  act::call([this] { removeFromParent(); })));
}
