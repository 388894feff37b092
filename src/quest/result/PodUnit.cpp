/*
 * Shows an obtained unit through three pictures, a pod, a flash and an icon, which are built
 * hidden and revealed in turn. playAnimation() chains them: each stage starts the next from inside
 * its own sequence, so that one picture fades while the following one appears. showIcon() and
 * completeAnimation() jump straight to the icon. Touches lead to the details only once the icon is
 * out, whichever way it got there.
 */
#include "quest/result/PodUnit.h"

#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/SoundManager.h"
#include "quest/result/Reveal.h"
#include "units/UnitAcquireAnimation.h"
#include "units/detail/UnitDetail.h"
#include "units/widgets/UnitSprite.h"

using namespace eng;

namespace {

constexpr Size kEmptySize{50, 50};
constexpr float kPictureScale = 0.8f;
constexpr float kShownIconScale = 0.78f;
constexpr float kShineScale = 0.6f;
/// The pause before whatever follows the reveal, or a long press.
constexpr float kBeat = 0.3f;

} // namespace

PodUnit* PodUnit::create(int unitId, bool isNew)
{
    return make<PodUnit>(unitId, isNew);
}

bool PodUnit::init(int unitId, bool isNew)
{
    unitId_ = unitId;
    isNew_ = isNew;
    unit_ = unitManager().getUnitInfoByUnitId(unitId);
    setup();
    return true;
}

void PodUnit::setup()
{
    // Set before the test for an empty unit, so that one still takes up 50 by 50. setupIcon()
    // replaces this with the icon's size.
    setContentSize(kEmptySize);
    // Read once, when the node is built. If it holds, setupTouchEvents() leaves out the long
    // press, while a tap still opens the details.
    holdLocked_ = tutorialManager().isNextStep(ForcedTutorialId::Battle);
    if (isEmpty())
        return;
    setupIcon();
    setupPod();
    setupEffect();
}

void PodUnit::setupIcon()
{
    icon_ = UnitManager::getUnitSprite(unitId_);
    // The handlers are emptied so that the icon does not react before setupTouchEvents() gives it
    // new ones.
    icon_->setOnTouch({});
    icon_->setOnLongPressed({});
    addHiddenPicture(this, icon_)->setScale(kPictureScale);
    setContentSize(icon_->getBoundingBox().size);
}

void PodUnit::setupPod()
{
    pod_ = addHiddenPicture(this, unitManager().getUnitPodImg(unitId_));
    pod_->setScale(kPictureScale);
}

void PodUnit::setupEffect()
{
    shine_ = addHiddenPicture(this, Sprite::create("shine.png"));
    shine_->setScale(kShineScale);
}

void PodUnit::setupTouchEvents()
{
    const auto showDetail = [id = unit_.id] { director().pushScene(UnitDetail::createSceneWithUnitId(id)); };
    icon_->setOnTouch(showDetail);
    if (holdLocked_)
        return;
    icon_->setOnLongPressed([this, showDetail] {
        playSound(Sfx::ButtonPositive);
        after(kBeat, showDetail);
    });
}

void PodUnit::showPod()
{
    if (!isEmpty())
        pod_->setVisible(true);
}

void PodUnit::showIcon()
{
    if (isEmpty())
        return;
    // The animated way ends at 0.8 * 0.8 * 1.2 = 0.768, so the icon has nearly the same size
    // either way.
    icon_->setScale(kShownIconScale);
    revealIcon();
}

void PodUnit::completeAnimation()
{
    // Set for an empty unit too, so isAnimationComplete() turns true even with nothing to reveal.
    complete_ = true;
    if (!isEmpty())
        revealIcon();
}

void PodUnit::revealIcon()
{
    pod_->setVisible(false);
    icon_->setVisible(true);
    setupTouchEvents();
}

void PodUnit::playShowPodAnimation(const Callback& onDone)
{
    if (!isEmpty())
        setupShowPodAnimation(onDone);
}

void PodUnit::playAnimation(const Callback& onDone)
{
    if (isEmpty())
        return;
    if (isNew_) {
        // The icon is revealed before the presentation covers this scene, so it is already in
        // place when the player comes back.
        completeAnimation();
        director().pushScene(UnitAcquireAnimation::createScene(unitId_));
        // Actions wait while their scene is covered, so the callback follows the presentation.
        return runAction(act::sequence(act::delay(kBeat), callIfSet(onDone)));
    }
    playSound(Sfx::PodOpen);
    setupPodAnimation([this, onDone] { setupEffectAnimation([this, onDone] { setupIconAnimation(onDone); }); });
}

void PodUnit::setupShowPodAnimation(const Callback& next)
{
    // A skip may come between the start and the showing; the pod must not then cover the icon.
    const Action appear = act::call([this] { pod_->setVisible(!complete_); });
    pod_->runAction(act::sequence(popIn(appear), callIfSet(next)));
}

void PodUnit::setupPodAnimation(const Callback& next)
{
    // Crouch and spring undo each other: the scale ends at 1.1 * 0.9 = 0.99 and the height at -10
    // + 10 = 0. The flash starts before the pod fades, which hides the change.
    const Action crouch = act::spawn(act::scaleBy(0.3f, 1.1f, 0.9f), act::moveBy(0.3f, {0, -10}));
    const Action spring = act::spawn(act::scaleBy(0.05f, 0.9f, 1.1f), act::moveBy(0.05f, {0, 10}));
    pod_->runAction(act::sequence(act::delay(0.1f), crouch, spring, act::call(next), fadeAndHide(0.2f)));
}

void PodUnit::setupEffectAnimation(const Callback& next)
{
    // The flash starts at 0.6 * 0.5 = 0.3 and grows eightfold to 2.4. The icon's stage begins at
    // that peak, while the flash fades.
    shine_->runAction(act::sequence(act::scaleBy(kInstant, 0.5f), act::show(), act::scaleBy(0.1f, 8), act::call(next),
                                    fadeAndHide(0.2f)));
}

void PodUnit::setupIconAnimation(const Callback& next)
{
    // The unit counts as complete and takes touches 0.3 seconds before the callback, so a player
    // can open the details while the caller still waits.
    const Action finish = act::call([this] {
        complete_ = true;
        setupTouchEvents();
    });
    icon_->runAction(act::sequence(act::fadeOut(kInstant), act::show(), act::scaleBy(kInstant, 0.8f),
                                   act::fadeIn(0.05f), act::scaleBy(0.05f, 1.2f), finish, act::delay(kBeat),
                                   callIfSet(next)));
}
