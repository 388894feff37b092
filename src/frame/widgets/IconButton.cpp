/*
 * Puts an icon on a stretched button face and lays a second icon over it while the button is
 * pressed. `init` picks the pictures, scale, sound and width from one `Look`, and the overrides
 * let the base do its part before they place or show the icons.
 */
#include "frame/widgets/IconButton.h"

using namespace eng;

namespace {

struct Look {
    const char* icon;
    const char* pressedIcon;
    float iconScale;
    Sfx sound;
    float widthFactor;
};

constexpr Look kBack{"button_back.png", "button_back_down.png", 0.5f, Sfx::ButtonNegative, 1.2f};
constexpr Look kReload{"button_reload.png", "button_reload_down.png", 1, Sfx::ButtonPositive, 3};
constexpr float kPressedIconScale = 0.5f;
/// A button's face lies above the middle of its picture.
constexpr Vec2 kIconOffset{0, 2};

} // namespace

IconButton* IconButton::create(IconButtonType type)
{
    return make<IconButton>(type);
}

bool IconButton::init(IconButtonType type)
{
    // Any type other than `Back` gets the reload look.
    const Look& look = type == IconButtonType::Back ? kBack : kReload;
    setSound(look.sound);
    icon_ = Sprite::create(look.icon);
    pressedIcon_ = Sprite::create(look.pressedIcon);
    // Both icons must exist before they can be placed, so a missing one fails here, ahead of the
    // base set-up.
    if (!icon_ || !pressedIcon_ ||
        !initWithPictures(NineSlice::create("button_confirm.png"), NineSlice::create("button_confirm_down.png"),
                          look.widthFactor))
        return false;

    icon_->setScale(look.iconScale);
    pressedIcon_->setScale(kPressedIconScale);
    pressedIcon_->setVisible(false);
    addChild(icon_);
    addChild(pressedIcon_);
    return true;
}

void IconButton::adjustElementsPos()
{
    ButtonBase::adjustElementsPos();
    icon_->setPosition(getContentSize().centre() + kIconOffset);
    pressedIcon_->setPosition(icon_->getPosition());
}

void IconButton::showPressed(bool pressed)
{
    ButtonBase::showPressed(pressed);
    // The plain icon stays visible; the pressed one, added after it, is drawn on top.
    pressedIcon_->setVisible(pressed);
}
