// Working the summon machine: the drag, the pods' flight and the way on. Its parts are in GachaMachine.cpp.

#include "shop/summon/GachaAnimation.h"

#include "data/shop/ShopManager.h"
#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/input/Listener.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "shop/summon/GachaResult.h"
#include "units/UnitAcquireAnimation.h"

#include <algorithm>
#include <cstdlib>

using namespace eng;

namespace {

/// The share of the machine's height that the item's foot must pass.
constexpr float kSocketLine = 0.24f;
constexpr float kPodFlightTime = 1.5f;
// Counted from the launch, not from the landing. A pod may wait up to 0.45 s and then flies for
// 1.5 s, so the scene can begin to clear while pods are still in the air.
constexpr float kPodWatchTime = 1;

/// After a short wait, up in a curve that swings out to one side and back.
Action randomPodFlight()
{
    // The ranges are 40 to 89 for the sway and 100 to 149 for the step. With a sway of 60, a step
    // of 120 and side 1, the curve bends through (60, 120) and (-60, 240) and ends at (0, 360),
    // straight above the start.
    const long sway = 40 + lrand48() % 50;
    const long step = 100 + lrand48() % 50;
    const long side = lrand48() % 2 != 0 ? -1 : 1;
    // From 0 to 0.45 s in steps of 0.05 s, so that pods launched in one go do not rise as a block.
    const float delay = static_cast<float>(lrand48() % 10) * 0.05f;
    return act::sequence(act::delay(delay),
                         act::bezierBy(kPodFlightTime, {side * sway, step}, {-side * sway, 2 * step}, {0, 3 * step}));
}

} // namespace

GachaAnimation* GachaAnimation::create(std::vector<ResultUnit> results, int gachaItemId)
{
    return make<GachaAnimation>(std::move(results), gachaItemId);
}

Scene* GachaAnimation::createScene(std::vector<ResultUnit> results, int gachaItemId)
{
    return sceneOf(create(std::move(results), gachaItemId), Screen::GachaAnimation);
}

bool GachaAnimation::init(std::vector<ResultUnit> results, int gachaItemId)
{
    if (!MenuScene::init())
        return false;
    results_ = std::move(results);
    // Must be set before setupScene(), which picks every picture, the movie and the particles by
    // it.
    priceType_ = shopManager().getGachaItemById(gachaItemId).priceType;
    setupScene();
    setupListener();
    return true;
}

void GachaAnimation::onExit()
{
    // Leaving in the middle of a drag would otherwise let the looping slide sound run on.
    releaseItem();
    MenuScene::onExit();
    Movie::unloadCache();
}

void GachaAnimation::setupListener()
{
    TouchListener* listener = container_->listenToTouches(true);
    listener->onBegan = [this](const Touch& touch) { return grabItem(touch); };
    listener->onMoved = [this](const Touch& touch) { dragItem(touch); };
    // Letting go only ends the sound and the drag. The item stays where it was left and can be
    // grabbed again from there.
    listener->onEnded = listener->onCancelled = [this](const Touch&) { releaseItem(); };
}

bool GachaAnimation::grabItem(const Touch& touch)
{
    // Once the item is in, a tap on its place is a skip like any other.
    if (opening_ || !item_->hitTest(touch.location))
        return false;
    slideSound_ = SoundManager::getInstance()->playSfx(Sfx::GachaSlideLoop, true);
    dragging_ = true;
    // Not reset afterwards, so a hint whose timer is still running does not appear.
    itemTouched_ = true;
    stopTapAndSwipe();
    return true;
}

void GachaAnimation::dragItem(const Touch& touch)
{
    if (!dragging_)
        return;
    // The item is anchored at its foot, so half its height is taken off to keep its middle under
    // the finger. It can be pulled back down, but not below its resting place.
    const float y = container_->convertToNodeSpace(touch.location).y - heightOf(item_) / 2;
    if (y > itemRestY_)
        item_->setPositionY(y);
    if (item_->getPositionY() > kSocketLine * heightOf(container_))
        startOpening();
}

void GachaAnimation::releaseItem()
{
    // Runs on touch end, on opening and on exit. The exchange lets only the first call after a
    // grab stop the sound, so an old sound id is not used twice.
    if (std::exchange(dragging_, false))
        SoundManager::getInstance()->stopSfx(slideSound_);
}

void GachaAnimation::startOpening()
{
    opening_ = true;
    // Clears dragging_ too, so further moves of the same touch cannot start the opening again.
    releaseItem();
    item_->setVisible(false);
    clamp_->setVisible(false);
    machine_.node->setVisible(true);
    machine_.play();
    playSound(priceType_ == PriceType::WalletPoint ? Sfx::GachaPremium : Sfx::GachaNormal);
    // Added only now, so that a tap before the item is in does not skip the machine.
    Util::addTouch(this, [this] { gotoNextScene(); });
}

void GachaAnimation::playPodAnimation(const Callback& onAllLaunched)
{
    while (nextPod_ < pods_.size())
        setupPodAnimation();
    // Runs as soon as the last pod has been sent off, and at once when there are no pods.
    onAllLaunched();
}

void GachaAnimation::setupPodAnimation()
{
    pods_[nextPod_++]->runAction(randomPodFlight());
}

void GachaAnimation::leaveAfterPods()
{
    after(kPodWatchTime, [this] {
        cleanUpScene();
        // A tap may have moved on already; gotoNextScene() then ignores this call.
        after(kSlideTime, [this] { gotoNextScene(); });
    });
}

void GachaAnimation::sortGachaResults()
{
    // Descending by the pair, so being new outweighs rarity: a new unit of rarity 3 comes before a
    // known one of rarity 5. gotoNextScene() relies on this order.
    std::ranges::sort(results_, std::greater(), [](const ResultUnit& result) {
        return std::pair(result.isNew, unitManager().getUnitInfoByUnitId(result.unitId).rarity);
    });
    for (const ResultUnit& result : results_) {
        const UnitInfo unit = unitManager().getUnitInfoByUnitId(result.unitId);
        Util::log(format("----------- gacha_result: unit_id: %d, isNew: %d,  name: %s,  rarity: %d", result.unitId,
                         result.isNew, unit.name.c_str(), unit.rarity),
                  false);
    }
}

void GachaAnimation::gotoNextScene()
{
    if (std::exchange(left_, true))
        return;
    sortGachaResults();
    // The result takes the machine's place first and the new units are pushed on top, so popping
    // them uncovers the result. Looking at the front entry is enough, because the sort puts new
    // units first.
    director().replaceScene(GachaResult::createScene(results_));
    if (!results_.empty() && results_.front().isNew)
        director().pushScene(UnitAcquireAnimation::createScene(results_));
}
