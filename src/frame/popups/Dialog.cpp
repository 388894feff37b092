/*
 * Lays out three stacked areas, of which the message area absorbs any change in height. growth_
 * records how much of the present height was added for the message, so that subtracting it gives
 * back the size the dialog was given. setMessage and setDialogSize both end in growToFitMessage,
 * which lays out again only when the growth changes. adjustElementsPos derives the areas from the
 * content size and finishes with placeButtons.
 */
#include "frame/popups/Dialog.h"

#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "frame/widgets/GameLabel.h"

#include <algorithm>
#include <utility>

using namespace eng;

namespace {

constexpr float kMargin = 10;
constexpr float kTitleHeight = 30;
constexpr float kButtonRowHeight = 50;
constexpr float kButtonGap = 10;
/// Above and below the message together.
constexpr float kMessagePadding = 8;
constexpr std::size_t kMaxButtons = 3;

GameLabel* centredText(const std::string& text, int size)
{
    return GameLabel::create(text, size, FontType::Bold, true, {}, HAlign::Centre, VAlign::Top);
}

void setFrame(Node* area, Rect frame)
{
    area->setPosition(frame.origin);
    area->setContentSize(frame.size);
}

} // namespace

Dialog* Dialog::create()
{
    return make<Dialog>();
}

bool Dialog::init()
{
    if (!Popup::init())
        return false;

    titleArea = Layer::create();
    messageArea = Layer::create();
    buttonArea = Layer::create();
    for (Node* area : {titleArea, messageArea, buttonArea})
        addChild(area);

    titleLabel = titleArea->add(centredText("Oops", 14), Anchor::Middle, centred);
    messageBacking = ColorLayer::create({Colors::Black, 100});
    messageBacking->setName("bg");
    messageArea->addChild(messageBacking);
    messageLabel = messageArea->add(centredText("Unknown error occurred", 10), Anchor::Middle, centred);
    // The other methods use both labels unchecked, so init fails without them.
    if (!titleLabel || !messageLabel)
        return false;

    adjustElementsPos();
    return true;
}

void Dialog::setMessage(const std::string& title, const std::string& message)
{
    titleLabel->setString(title);
    messageLabel->setString(message);
    growToFitMessage();
}

void Dialog::setButtons(const std::vector<Button*>& buttons)
{
    if (buttons.empty() || buttons.size() > kMaxButtons) {
        Util::log("Button count should be from 1 to 3", false);
        return;
    }
    for (Node* previous : buttons_)
        previous->removeFromParent();
    buttons_.assign(buttons.begin(), buttons.end());
    for (Node* button : buttons_)
        buttonArea->addChild(button);
    placeButtons();
}

Button* Dialog::getButton(std::string_view name) const
{
    return buttonArea->getChildByName<Button>(name);
}

void Dialog::setDialogSize(Size size)
{
    setContentSize(size);
    // The new size counts as given, not grown. Layout must come before fitting, which reads the
    // message area's height and the label's height as wrapped to the new width.
    growth_ = 0;
    adjustElementsPos();
    growToFitMessage();
}

void Dialog::growToFitMessage()
{
    const Size given = getContentSize() - Size(0, growth_);
    const float givenRoom = messageArea->getContentSize().height - growth_ - kMessagePadding;
    const float textHeight = messageLabel->getContentSize().height;
    const float spareOnScreen = visibleSize().height - 2 * kMargin - given.height;
    // At 280 by 150 the message area is 40 high and offers 32. A text 50 high grows the dialog by
    // 18 to 168, and a following text 20 high brings it back to 150. On a screen 480 high the
    // growth stops at 480 - 20 - 150 = 310, so a text 400 high is scaled by 342 / 400.
    const float growth = std::max(0.f, std::min(textHeight - givenRoom, spareOnScreen));

    // A message that even the screen cannot hold is drawn smaller.
    const float room = givenRoom + growth;
    messageLabel->setScale(textHeight > room ? std::max(room, 0.f) / textHeight : 1);
    if (std::exchange(growth_, growth) == growth)
        return;
    setContentSize(given + Size(0, growth));
    adjustElementsPos();
}

void Dialog::adjustElementsPos()
{
    const float width = getContentSize().width - 2 * kMargin;
    const float titleBottom = getContentSize().height - kMargin - kTitleHeight;
    // At 280 by 200 the buttons take 10 to 60, the message 70 to 160 and the title 160 to 190. A
    // height of 110 would leave the message nothing.
    const float messageBottom = kButtonRowHeight + 2 * kMargin;

    setFrame(titleArea, {kMargin, titleBottom, width, kTitleHeight});
    titleLabel->setDimensions(titleArea->getContentSize());
    titleLabel->setPosition(titleArea->getContentSize().centre());

    setFrame(messageArea, {kMargin, messageBottom, width, titleBottom - messageBottom});
    messageBacking->setContentSize(messageArea->getContentSize());
    messageLabel->setDimensions({0.9f * width, 0});
    messageLabel->setPosition(messageArea->getContentSize().centre());

    setFrame(buttonArea, {kMargin, kMargin, width, kButtonRowHeight});
    placeButtons();
}

void Dialog::placeButtons()
{
    // init lays out before there are any buttons, and front() needs one.
    if (buttons_.empty())
        return;
    const Size area = buttonArea->getContentSize();
    // The first button's size stands for all. In an area of 260 by 50, buttons of 80 by 30 leave
    // 180 by 20: one goes to x = 90, two leave a gap from 125 to 135, three go to 0, 90 and 180.
    const Size spare = area - buttons_.front()->getContentSize();
    const auto place = [&](std::size_t index, Vec2 anchor, float x) {
        buttons_[index]->setAnchorPoint(anchor);
        buttons_[index]->setPosition(x, spare.height / 2);
    };

    if (buttons_.size() == 1) {
        place(0, Anchor::BottomLeft, spare.width / 2);
    } else if (buttons_.size() == 2) {
        place(0, Anchor::BottomRight, (area.width - kButtonGap) / 2);
        place(1, Anchor::BottomLeft, (area.width + kButtonGap) / 2);
    } else {
        place(0, Anchor::BottomLeft, 0);
        place(1, Anchor::BottomLeft, spare.width / 2);
        place(2, Anchor::BottomLeft, spare.width);
    }
}
