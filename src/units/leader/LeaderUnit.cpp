/*
 * Shows a starter's picture in front of a hidden shine and animates both while it is selected.
 * `playAnimation` ends by calling `setupAnimation`, whose shine and hovering go on until
 * `stopAnimation` restores the resting state.
 */
#include "units/leader/LeaderUnit.h"

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "frame/widgets/Arrangement.h"
#include "units/leader/Starters.h"

using namespace eng;

namespace {

constexpr float kTouchableShare = 0.4f;

} // namespace

LeaderUnit* LeaderUnit::create(int unitId, Element element)
{
    return make<LeaderUnit>(unitId, element);
}

bool LeaderUnit::setupUnit()
{
    const Starter& starter = starterOf(element_);
    picture_ = Sprite::create(starter.picture);
    shine_ = Sprite::create(starter.shine);
    if (!picture_ || !shine_)
        return false;

    setContentSize(picture_->getContentSize() * kTouchableShare);
    add(shine_.get(), Anchor::Middle, centred)->setVisible(false);
    add(picture_.get(), Anchor::Middle, centred);
    return true;
}

void LeaderUnit::playAnimation()
{
    // Both scales are relative: from 1 the picture goes to 1.5 and settles at 1.2. Started again
    // without `stopAnimation`, it would end at 1.44.
    picture_->runAction(
        act::sequence(act::scaleBy(0.1f, 1.5f), act::scaleBy(0.1f, 0.8f), act::call([this] { setupAnimation(); })));
}

void LeaderUnit::setupAnimation()
{
    shine_->setVisible(true);
    shine_->runAction(act::forever(act::rotateBy(2, 360)));
    picture_->runAction(hovering(5, 0.8f));
}

void LeaderUnit::stopAnimation()
{
    // This also drops the pending call to `setupAnimation`, so a unit left during its spring does
    // not start to shine afterwards. Stopped actions leave the picture where it is, hence the
    // resets.
    picture_->stopAllActions();
    picture_->setScale(1);
    picture_->setPosition(getContentSize().centre());
    shine_->stopAllActions();
    shine_->setVisible(false);
}
