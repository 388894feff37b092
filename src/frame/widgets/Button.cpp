/*
 * Adds a look, a caption and, for two of the looks, a looping effect to the touch behaviour of
 * `ButtonBase`. The type picks the picture files, the sound and the effect in `init`; the base
 * then owns the pictures and calls back into the overrides here whenever the size or the active
 * state changes. The caption is fitted to the button during each draw rather than when it is set.
 */
#include "frame/widgets/Button.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "frame/widgets/Frames.h"

using namespace eng;

namespace {

constexpr float kWidthFactor = 3;
constexpr float kCaptionSize = 14;
constexpr float kCaptionMargin = 4;
constexpr float kCaptionOutline = 0.8f;
constexpr Color4 kCaptionOutlineColor{5, 10, 28, 210};
constexpr int kInactiveCaptionOpacity = 144;
constexpr Size kGlowMargin{12, 10};
constexpr int kGlintFrames = 7;

constexpr int kGlowZ = -1;
constexpr int kGlintZ = 10;
constexpr int kPressedOverGlintZ = 15;
constexpr int kCaptionOverGlintZ = 20;

constexpr const char* kShopFramePrefix = "button_shop_animation/button_shop_animation_";

/// The pictures are this with ".png" and with "_down.png".
std::string pictureStem(ButtonType type)
{
    // `Normal` and `Confirm` are left out on purpose of the lookup: whatever is not found gets the
    // "button_confirm" pictures. The stem of `Shop` serves only its pressed picture, as
    // `normalFile` takes the other from the animation.
    static const std::map<ButtonType, const char*> stems = {
        {ButtonType::Cancel, "button_cancel"},
        {ButtonType::Super, "button_super"},
        {ButtonType::Panel, "button_panel"},
        {ButtonType::PanelBlue, "button_panel_blue"},
        {ButtonType::PanelBlueOrange, "button_panel_blue_orange"},
        {ButtonType::PanelGold, "button_panel_gold"},
        {ButtonType::PanelGreen, "button_panel_green"},
        {ButtonType::PanelGreenYellow, "button_panel_green_yellow"},
        {ButtonType::PanelPurple, "button_panel_purple"},
        {ButtonType::PanelPurpleGreen, "button_panel_purple_green"},
        {ButtonType::PanelRed, "button_panel_red"},
        {ButtonType::PanelRedGrey, "button_panel_red_grey"},
        {ButtonType::PanelGrey, "button_panel_gray"},
        {ButtonType::Info, "button_info"},
        {ButtonType::Room, "multiplayer/button_room"},
        {ButtonType::Secondary, "button_secondary"},
        {ButtonType::Arrow, "button_arrow"},
        {ButtonType::Special, "button_special"},
        {ButtonType::TransparentBlue, "button_transparent_blue"},
        {ButtonType::TransparentGreen, "button_transparent_green"},
        {ButtonType::TransparentPurple, "button_transparent_purple"},
        {ButtonType::Shop, "button_shop_animation/button_shop"},
    };
    const auto found = stems.find(type);
    return found == stems.end() ? "button_confirm" : found->second;
}

std::string normalFile(ButtonType type)
{
    // The shop look rests on the first frame of its own glint, so the animation starts from the
    // same picture that lies beneath it.
    return type == ButtonType::Shop ? frameFiles(kShopFramePrefix, 1).front() : pictureStem(type) + ".png";
}

NineSlice* createPicture(ButtonType type, const std::string& file)
{
    if (type == ButtonType::TransparentBlue)
        return NineSlice::create(file, Rect(0, 0, 37, 37), Rect(17.5f, 10, 9, 18));
    return NineSlice::create(file);
}

} // namespace

Button* Button::create(ButtonType type)
{
    return make<Button>(type);
}

bool Button::init(ButtonType type)
{
    type_ = type;
    setSound(type == ButtonType::Cancel ? Sfx::ButtonNegative : Sfx::ButtonPositive);
    // The caption must exist before `initWithPictures`, which sets the size and so reaches
    // `adjustElementsPos` below, where `label_` is used without a check. `effect_` is still null
    // at that point and is checked there.
    label_ = GameLabel::create("", kCaptionSize, FontType::Bold, true);
    if (!label_ || !initWithPictures(createPicture(type, normalFile(type)),
                                     createPicture(type, pictureStem(type) + "_down.png"), kWidthFactor))
        return false;

    // White needs an edge on the bright faces; the info button's caption is black.
    if (type != ButtonType::Info)
        label_->enableOutline(kCaptionOutlineColor, kCaptionOutline);
    // Anchored at 0.35 of its height instead of the half, the caption sits a little above the
    // middle.
    add(label_.get(), {0.5f, 0.35f}, centred);
    setupEffect();
    return true;
}

void Button::setupEffect()
{
    if (type_ == ButtonType::Special)
        addGlow();
    else if (type_ == ButtonType::Shop)
        addGlint();
}

void Button::addGlow()
{
    effect_ = add(NineSlice::create("button_special_effect.png"), {0.5f, 0.47f}, centred, kGlowZ);
    // Without its picture the button simply has no glow; `init` still succeeds.
    if (!effect_)
        return;
    // The size was set before the glow existed, so the glow has to be given it here.
    setEffectSize(getContentSize());
    // One second in and one second out, so the glow pulses every two seconds.
    effect_->runAction(act::forever(act::sequence(act::easeSineOut(act::fadeIn(1)), act::easeSineIn(act::fadeOut(1)))));
}

void Button::addGlint()
{
    effect_ = add(Sprite::create(normalFile(type_)), Anchor::Middle, centred, kGlintZ);
    if (!effect_)
        return;
    const auto sweep = act::animate(frameFiles(kShopFramePrefix, kGlintFrames), 0.05f, {0, 0, 40, 20});
    // Seven frames of 0.05 s make a sweep of 0.35 s, and the rest of 2 s brings it round every
    // 2.35 s.
    effect_->runAction(act::forever(act::sequence(sweep, act::delay(2))));
    // The glint lies above the normal picture and would cover the pressed picture and the caption
    // too, so both are lifted over it, the caption topmost.
    getPressedPicture()->setZOrder(kPressedOverGlintZ);
    label_->setZOrder(kCaptionOverGlintZ);
}

void Button::setContentSize(Size size)
{
    ButtonBase::setContentSize(size);
    setEffectSize(size);
}

void Button::setEffectSize(Size size)
{
    // Only the glow follows the button's size, with a margin around it: a button of 90 x 30 gets a
    // glow of 102 x 40. The glint keeps its size and is merely centred again.
    if (type_ == ButtonType::Special && effect_)
        effect_->setContentSize(size + kGlowMargin);
}

void Button::adjustElementsPos()
{
    ButtonBase::adjustElementsPos();
    label_->setPosition(getContentSize().centre());
    if (effect_)
        effect_->setPosition(getContentSize().centre());
}

void Button::showActive(bool active)
{
    ButtonBase::showActive(active);
    // The grey shader is put on the normal picture alone, so the caption is dimmed separately.
    label_->setOpacity(active ? 255 : kInactiveCaptionOpacity);
}

void Button::visit(Renderer& renderer, const Transform& parentToWorld)
{
    // A screen that slides in fades every label up to full opacity, a grey button's too.
    if (getNormalPicture()->getShader() && label_->getOpacity() > kInactiveCaptionOpacity)
        label_->setOpacity(kInactiveCaptionOpacity);

    // Screens change the caption's text, font size and scale in any order, so it is fitted only while it is drawn.
    const Vec2 scale{label_->getScaleX(), label_->getScaleY()};
    // A button 90 wide leaves 82 for the caption, 4 being kept free at each end.
    shrinkToWidth(label_, getContentSize().width - 2 * kCaptionMargin);
    Node::visit(renderer, parentToWorld);
    // Puts back the scale that the screens set. Otherwise the shrunken one would stay, and a
    // shorter text set later would be drawn too small.
    label_->setScale(scale.x, scale.y);
}
