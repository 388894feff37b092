/*
 * Slides a row of reward counters in and out, and flies each collected icon to the counter for its
 * item type. A collection opens the tray, plays the icon's way there as a chain of timed actions,
 * adds the quantity on arrival, and closes the tray again after a pause. `openings_` counts the
 * open requests, so overlapping collections share one slide up and one slide down. The tray must
 * have a parent before a reward is collected, because the flight curves depend on the parent's
 * width.
 */
#include "battle/hud/RewardTray.h"

#include "battle/nodes/Flourishes.h"
#include "battle/nodes/UnitLooks.h"
#include "data/item/GameManager.h"
#include "engine/scene/NineSlice.h"
#include "frame/SoundManager.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr int kDropMovieZ = 1;
constexpr float kFlightSeconds = 1;
constexpr float kFlashSeconds = 0.1f;
constexpr float kLingerSeconds = 1.5f;

Vec2 midpoint(Vec2 a, Vec2 b)
{
    return lerp(a, b, 0.5f);
}

} // namespace

RewardTray* RewardTray::create(float width)
{
    return make<RewardTray>(width);
}

bool RewardTray::init(float width)
{
    auto* back = NineSlice::create("slidetray.png");
    if (!back)
        return false;
    setContentSize({width, back->getContentSize().height});
    back->setContentSize(getContentSize());
    add(back, Anchor::Middle, centred);

    addCounter(GameItemType::Credit, "icon_credits.png", 0.72f, 10, 5);
    addCounter(GameItemType::Prism, "icon_currency.png", 0.7f, 0.45f * width, 2);
    addCounter(GameItemType::MorphMaterial, "icon_morphgems.png", 1, 0.65f * width, 2);
    addCounter(GameItemType::Unit, "icon_pod_common.png", 1, 0.85f * width, 1);
    return true;
}

void RewardTray::addCounter(GameItemType type, const std::string& picture, float scale, float x, float labelGap)
{
    const Vec2 position{x, getContentSize().height / 2};
    auto* icon = add(Sprite::create(picture), Anchor::Middle, position);
    icon->setScale(scale);
    counters_[type] = {position,
                       add(outlinedLabel("0", 13), Anchor::MiddleLeft, {rightOf(icon) + labelGap, position.y})};
}

// Only a change between zero and some openings moves the tray. Two overlapping collections take
// the count through 1, 2, 1, 0, which gives one move up and one move down.
void RewardTray::show(bool open)
{
    const bool wasOut = openings_ > 0;
    openings_ += open ? 1 : -1;
    if (wasOut != (openings_ > 0))
        runAction(act::moveBy(kSlideSeconds, {0, (open ? 1.0f : -1.0f) * getContentSize().height}));
}

bool RewardTray::collect(const EnemyRewardData& reward, Vec2 worldPosition, bool dropped,
                         std::function<void()> onCounted)
{
    // The icon is created only if the type has a counter. Both ways to fail leave before
    // `show(true)`, so they need no matching close.
    const auto found = counters_.find(gameManager().getGameItemById(reward.gameItemId).itemType);
    Sprite* icon = found == counters_.end() ? nullptr : gameManager().getGameItemCrateIconImgById(reward.gameItemId);
    if (!icon)
        return false;
    // The pointer stays valid for the delayed callbacks because a `std::map` does not move its
    // elements.
    Counter* counter = &found->second;
    playSound(Sfx::RewardCollected);

    const float scale = icon->getScale();
    icon->setScale(1.5f * scale);
    add(icon, Anchor::Middle, convertToNodeSpace(worldPosition));
    Sprite* flash = UnitLooks::addSilhouette(icon);
    flash->setOpacity(0);

    // The icon keeps its place on screen while the tray rises.
    show(true);
    icon->runAction(act::moveBy(kSlideSeconds, {0, -getContentSize().height}));

    // The quantity is copied because `reward` is only a reference, and this runs long after
    // `collect` has returned.
    const auto count = [counter, quantity = reward.quantity] {
        counter->count += quantity;
        counter->label->setString(std::to_string(counter->count));
    };
    const auto leave = [this, icon] {
        icon->removeFromParent();
        show(false);
    };
    // The total changes at the peak of the flash, 1.1 seconds after take-off. `leave` closes the
    // request opened above, so it has to stay at the end of the chain.
    const Action arrival = act::sequence(act::delay(kFlightSeconds), act::fadeIn(kFlashSeconds), act::call(count),
                                         act::fadeOut(kFlashSeconds), act::call([icon] { icon->setVisible(false); }),
                                         act::call(std::move(onCounted)), act::delay(kLingerSeconds), act::call(leave));
    // The start is read at take-off, since the slide and the hop have moved the icon by then.
    const auto fly = [=, this] {
        icon->runAction(flightPath(icon->getPosition(), counter->position + Vec2(0, 20), dropped));
        icon->runAction(act::scaleTo(kFlightSeconds, scale));
        flash->runAction(arrival);
    };
    if (dropped)
        drop(icon, fly);
    else
        icon->after(kSlideSeconds, fly);
    return true;
}

float RewardTray::sideOf(Vec2 point) const
{
    return point.x > getParent()->getContentSize().width / 2 ? 1 : -1;
}

// The hop goes 50 towards the middle: with a parent 320 wide, an icon at x = 200 lands at 150.
// `onLanded` is handed to the reward movie.
void RewardTray::drop(Sprite* icon, std::function<void()> onLanded)
{
    const Vec2 start = icon->getPosition();
    const Vec2 end = start - Vec2(50 * sideOf(start), 0);
    const auto land = [icon, onLanded = std::move(onLanded)] {
        playMovieOnce("reward_drop/reward_drop.lwf", icon, centred, kDropMovieZ, onLanded).node->setScale(1.2f);
    };
    icon->runAction(act::sequence(UnitLooks::hop(0.5f, start, end), act::call(land)));
}

Action RewardTray::flightPath(Vec2 start, Vec2 target, bool looping) const
{
    const float side = sideOf(start);
    const Vec2 swing{50 * side, -50};
    if (!looping)
        return act::bezierTo(kFlightSeconds, start + swing, midpoint(start, target), target);

    // The loop first swings towards the middle, up to a point 100 above the start, then round the
    // outer side to the target. Each half takes half of `kFlightSeconds`, so the arrival chain
    // fits both paths.
    const Vec2 outwards{100 * side, 0};
    return act::sequence(
        act::bezierTo(kFlightSeconds / 2, start - Vec2(0, 100), start - outwards, start + Vec2(0, 100)),
        act::bezierTo(kFlightSeconds / 2, start + outwards, midpoint(start + outwards, target) + swing, target));
}
