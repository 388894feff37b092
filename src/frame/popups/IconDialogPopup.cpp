/*
 * Stacks title, icon, message and button from the top down and derives the popup's height from
 * theirs. init builds the parts through virtual steps, the last of which, updatePositions, places
 * them. setMessage and setTitleNode can change the heights and so lay out again; setButtonText and
 * setColorOfMessage do not.
 */
#include "frame/popups/IconDialogPopup.h"

#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr float kIconToMessageGap = 5;

} // namespace

IconDialogPopup* IconDialogPopup::create()
{
    return make<IconDialogPopup>();
}

bool IconDialogPopup::init()
{
    if (!Popup::init())
        return false;
    setupPopup();
    return true;
}

void IconDialogPopup::setupPopup()
{
    const Size wrap{0.9f * getContentSize().width, 0};
    // These positions are provisional, but the anchors matter: updatePositions places title,
    // message and button by their top edge and the icon by its middle.
    titleLabel = add(shadowLabel("Title", 14), Anchor::TopMiddle, centred);
    iconSprite = add(Sprite::create("icon_currency.png"), Anchor::Middle, centred);
    messageLabel = add(GameLabel::create("This is a very very long message which takes multiple lines.", 12,
                                         FontType::Bold, true, wrap, HAlign::Centre, VAlign::Top),
                       Anchor::TopMiddle, centred);
    button = add(createButtons(), Anchor::TopMiddle, centred);
    updatePositions();
}

Node* IconDialogPopup::createButtons()
{
    auto* closeButton = textButton(ButtonType::Normal, "CLOSE");
    closeButton->setOnTouch([this, closeButton] {
        // Switched off first, so that a second tap while the popup shrinks does nothing; open
        // switches it on again.
        closeButton->setActive(false);
        close();
    });
    closeButton_ = closeButton;
    return closeButton;
}

void IconDialogPopup::open()
{
    if (closeButton_)
        closeButton_->setActive(true);
    Popup::open();
}

void IconDialogPopup::setMessage(const std::string& title, const std::string& message, const std::string& iconFile)
{
    titleLabel->setString(title);
    messageLabel->setString(message);
    iconSprite->setTexture(iconFile);
    updatePositions();
}

void IconDialogPopup::setButtonText(const std::string& text)
{
    if (auto* single = dynamic_cast<Button*>(button.get()))
        single->setLabelText(text);
}

void IconDialogPopup::setTitleNode(Node* node)
{
    titleLabel->setVisible(!node);
    if (titleNode)
        titleNode->removeFromParent();
    titleNode = add(node, Anchor::TopMiddle, centred);
    updatePositions();
}

void IconDialogPopup::setColorOfMessage(const std::string& text, Color3 color, int start)
{
    // The effects go from the whole message, not just from the coloured words, and nothing here
    // puts them back.
    GameLabel* label = getMessage();
    label->enableShadow(Colors::Clear, {});
    label->enableOutline(Colors::Clear, 0);
    label->enableGlow(Colors::Clear);
    Util::setLabelStringColor(label, text, color, start);
}

void IconDialogPopup::updatePositions()
{
    const float width = getContentSize().width;
    // Shrinking comes first, because the icon's resulting height goes into the sum.
    shrinkToWidth(iconSprite, 0.95f * width);

    const Node* title = titleNode ? titleNode.get() : titleLabel.get();
    const float parts = heightOf(title) + heightOf(iconSprite) + heightOf(messageLabel) + heightOf(button);
    // Parts 20, 50, 40 and 30 high make 140 + 30 + 30 + 5 = 205. The extra 65 is spent as 15 above
    // the title, 10 below it, 5 below the icon, 20 below the message and 15 at the bottom.
    const float height = parts + 3 * gap + 2 * topMargin + kIconToMessageGap;
    Popup::setContentSize({width, height});

    const float middle = width / 2;
    // The label is placed even when hidden, since titleNode takes its position from it.
    titleLabel->setPosition(middle, height - topMargin);
    if (titleNode)
        titleNode->setPosition(titleLabel->getPosition());
    iconSprite->setPosition(middle, bottomOf(title) - gap - heightOf(iconSprite) / 2);
    messageLabel->setPosition(middle, bottomOf(iconSprite) - kIconToMessageGap);
    button->setPosition(middle, bottomOf(messageLabel) - 2 * gap);
}
