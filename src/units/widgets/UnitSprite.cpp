/*
 * Draws a unit as an icon of stacked pictures and handles taps and long presses on it. `setup`
 * always creates the background and the touch area, but adds the unit's pictures, the pulse and
 * the default long press only for ids from 1 up, so an empty slot can still be tapped. Badges, the
 * level and the dark overlay are added later, on top. Opacity and fades go through `pictures`,
 * which skips what was never created, while colour goes to the direct children.
 */
#include "units/widgets/UnitSprite.h"

#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "frame/SoundManager.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDetail.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr int kElementZ = 2;
constexpr int kRarityZ = 3;
constexpr int kTouchAreaZ = 4;
// The overlay covers the unit's pictures and the level label, while badges, at 10, stay bright
// above it.
constexpr int kDarkZ = 5;
constexpr int kBadgeZ = 10;
constexpr const char* kDarkName = "dark";
constexpr float kCornerScale = 0.75f;
constexpr float kPulseSeconds = 1.5f;
constexpr float kDetailDelay = 0.3f;

struct BadgeLook {
    const char* picture;
    Place place;
    float scale = 1;
};

BadgeLook lookOf(UnitSprite::Badge badge)
{
    switch (badge) {
    case UnitSprite::COUNTERS:
        return {"common/unit/badge_counters.png", {0.2f, 0.2f}};
    case UnitSprite::IN_USE:
        return {"common/unit/badge_inuse.png", at(0.75f, 0.88f)};
    case UnitSprite::NEW:
        return {"common/unit/badge_new.png", at(0.75f, 0.88f)};
    case UnitSprite::SELECTED:
        return {"common/unit/badge_selected.png", {0.2f, 0.2f}};
    case UnitSprite::LOCKED:
        return {"icon_lock_enabled.png", at(1, 0), kCornerScale};
    case UnitSprite::FAVORITE:
        return {"common/unit/badge_favorite.png", at(0.8f, 0.8f)};
    }
    // Reached only for a value outside the listed badges.
    return {"common/unit/badge_counters.png", centred};
}

// Puts an empty sprite in place of a missing picture, so that callers can use the result without a
// null check.
Sprite* orEmpty(Sprite* sprite)
{
    return sprite ? sprite : Sprite::create();
}

} // namespace

UnitSprite* UnitSprite::create(int unitId)
{
    return make<UnitSprite>(unitId);
}

bool UnitSprite::init(int unitId)
{
    unitId_ = unitId;
    setup();
    return true;
}

void UnitSprite::setup()
{
    background_ = orEmpty(Sprite::create("unit/frame_bg.png"));
    // The sprite takes its size from the background, so this has to come before the touch area and
    // the other pictures, which are sized or placed by it.
    setContentSize(background_->getContentSize());
    add(background_.get(), Anchor::Middle, centred);

    touchArea_ = add(TouchNode::create(getContentSize()), Anchor::Middle, centred, kTouchAreaZ);
    touchArea_->enableSwallowTouch(false);
    touchArea_->enableAnimation(true);
    touchArea_->setName("unit_sprite_with_unitID_" + std::to_string(unitId_));
    if (unitId_ < 1)
        return;

    addUnitPictures();
    animateBackground();
    touchArea_->onLongPressed = [this] {
        playSound(Sfx::ButtonPositive);
        // The details open 0.3 seconds after the sound starts. The handler reads `unitId_` only
        // then.
        after(kDetailDelay, [this] { director().pushScene(UnitDetail::createSceneWithUnitId(unitId_)); });
    };
}

void UnitSprite::addUnitPictures()
{
    const UnitInfo info = unitManager().getUnitInfoByUnitId(unitId_);
    // The avatar, the element frame and the highlight share the default z, so the order in which
    // they are added decides which lies on top.
    avatar_ = add(orEmpty(UnitManager::getUnitIconSpriteByUnitId(unitId_)), Anchor::Middle, centred);
    elementFrame_ = add(UnitUtil::getElementFrameById(info.element), Anchor::Middle, centred);
    highlight_ = add(orEmpty(Sprite::create("frame_highlight.png")), Anchor::Middle, centred);
    highlight_->setVisible(false);
    elementIcon_ = add(orEmpty(UnitUtil::getElementSpriteById(info.element)), Anchor::TopLeft, at(0, 1), kElementZ);
    elementIcon_->setScale(kCornerScale);
    rarity_ = add(getRarityImg(info.rarity), Anchor::BottomRight, at(1, 0) + Vec2(0, 0.5f), kRarityZ);
}

Sprite* UnitSprite::getRarityImg(int rarity)
{
    // A rarity outside the range from `Common` to `Legendary` gets the picture for `Common`, so
    // the file name is built from a known value.
    const bool known = rarity >= Rarity::Common && rarity <= Rarity::Legendary;
    return Sprite::create(format("rarity_%d.png", known ? rarity : Rarity::Common));
}

// Each call adds a further picture and leaves earlier badges in place. The caller gets the new one
// back and needs it to remove that badge later.
Sprite* UnitSprite::addBadge(Badge badge)
{
    const BadgeLook look = lookOf(badge);
    Sprite* picture = add(orEmpty(Sprite::create(look.picture)), Anchor::Middle, look.place, kBadgeZ);
    picture->setScale(look.scale);
    picture->setCascadeOpacity(true);
    return picture;
}

void UnitSprite::addLevel(int level, LevelPosition position)
{
    // At or above the kind's maximum level the text is "MAX": with a maximum of 50, level 49 shows
    // its number and 50 does not.
    const bool maxed = level >= unitManager().getUnitInfoByUnitId(unitId_).maxLevel;
    const std::string text = maxed ? Util::LS("MAX") : localized("Lv%level%", {{"%level%", level}});
    // Above the rarity, which shares the bottom edge with it.
    levelLabel_ = add(outlinedLabel(text, 15), Anchor::Middle, at(0.5f, 0) + Vec2(0, position == LEVEL_BELOW ? -5 : 2),
                      kTouchAreaZ);
}

void UnitSprite::setOnTouch(TapHandler handler)
{
    touchArea_->onTouch = std::move(handler);
    touchArea_->skipTapInterval = false;
}

TapHandler UnitSprite::getOnTouch() const
{
    return touchArea_->getOnTouch();
}

void UnitSprite::setOnLongPressed(std::function<void()> handler)
{
    // An empty handler only clears the long press and leaves the touch animation as it was.
    if (handler) {
        Util::log("---------- enabling long press --------");
        touchArea_->enableAnimation(true);
    }
    touchArea_->onLongPressed = std::move(handler);
}

void UnitSprite::clearHandlers()
{
    setOnTouch({});
    setOnLongPressed({});
}

std::vector<Sprite*> UnitSprite::pictures() const
{
    std::vector<Sprite*> parts{background_, avatar_, elementFrame_, highlight_, elementIcon_, rarity_};
    // Without a unit only the background exists, so the null entries are dropped and callers can
    // use each element directly. Badges, the level label and the dark overlay are not in this
    // list.
    std::erase(parts, nullptr);
    return parts;
}

void UnitSprite::setOpacity(int opacity)
{
    Node::setOpacity(opacity);
    for (Sprite* picture : pictures())
        picture->setOpacity(opacity);
}

void UnitSprite::fadeIn(float seconds)
{
    // The node's own opacity is restored at once, so that only the pictures' fade decides what is
    // seen.
    Node::setOpacity(255);
    for (Sprite* picture : pictures())
        picture->runAction(act::fadeIn(seconds));
}

void UnitSprite::fadeOut(float seconds)
{
    for (Sprite* picture : pictures())
        picture->runAction(act::fadeOut(seconds));
}

void UnitSprite::setColor(Color3 color)
{
    // Unlike the opacity, the colour also reaches badges, the level label and the overlay, since
    // they are children too.
    for (Node* child : getChildren())
        child->setColor(color);
}

void UnitSprite::darken(bool dark)
{
    // `std::exchange` stores the new state and gives back the old one, so a repeated call ends
    // here and a second overlay is never stacked on the first.
    if (dark == std::exchange(dark_, dark))
        return;
    if (!dark) {
        removeChildByName(kDarkName);
        // Brightening also sets full opacity, so a lower value given before is lost and must be
        // set again afterwards.
        setOpacity(255);
    } else if (auto* overlay = NineSlice::create("overlay_black.png", getContentSize())) {
        add(overlay, Anchor::Middle, centred, kDarkZ)->setName(kDarkName);
    }
}

void UnitSprite::animateBackground()
{
    // The pulse is built on the first call and reused for later sprites. One round lasts 3
    // seconds.
    static const Action pulse = act::forever(act::sequence(act::fadeOut(kPulseSeconds), act::fadeIn(kPulseSeconds)));
    background_->runAction(pulse);
}

void UnitSprite::stopBackgroundAnimation()
{
    // This ends not only the pulse but also a fade that `fadeIn` or `fadeOut` has started on the
    // background.
    background_->stopAllActions();
}
