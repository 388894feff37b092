/*
 * Plays a chest opening with a closed and an open picture that swap after a squash, and a reward
 * that bounces out with a flash. The two chest sequences run side by side, and the open one starts
 * the reward as it appears. completeAnimation() puts the chest and reward in their final state at
 * once and sets completed_, after which no new reward animation starts.
 */
#include "quest/result/QuestCrate.h"

#include "data/item/GameManager.h"
#include "engine/scene/Sprite.h"
#include "quest/result/Reveal.h"

using namespace eng;

namespace {

constexpr Place kOpenChestPlace = centred + Vec2(-5, 4);
constexpr Size kIconHolderSize{25, 25};
/// The flash starts this long before the reward lands.
constexpr float kShineLead = 0.1f;

Action stretch(float seconds, float x, float y, float rise)
{
    return act::spawn(act::scaleBy(seconds, x, y), act::moveBy(seconds, {0, rise}));
}

} // namespace

QuestCrate* QuestCrate::create(int gameItemId)
{
    return make<QuestCrate>(gameItemId);
}

bool QuestCrate::init(int gameItemId)
{
    auto* chest = Sprite::create("chest_blue.png");
    if (!chest)
        return false;
    setContentSize(chest->getContentSize());
    closedChest_ = add(chest, Anchor::Middle, centred);
    openChest_ = addHiddenPicture(this, Sprite::create("chest_blue_open.png"), kOpenChestPlace);

    // The holder gives the icon and the flash a shared spot 10 above the chest's middle, and z -1
    // keeps the flash behind the icon.
    Node* holder = add(Node::create(kIconHolderSize), Anchor::Middle, centred + Vec2(0, 10));
    icon_ = addHiddenPicture(holder, gameManager().getGameItemCrateIconImgById(gameItemId));
    shine_ = addHiddenPicture(holder, Sprite::create("shine.png"), centred, -1);
    shine_->setScale(1.2f);
    return true;
}

void QuestCrate::playAnimation(const Callback& onDone)
{
    setupCrateAnimation([this, onDone] { setupRewardAnimation(onDone); });
}

void QuestCrate::setupCrateAnimation(const Callback& onOpen)
{
    const Action squash = act::spawn(act::easeOut(act::scaleBy(0.3f, 1.1f, 0.8f), 0.5f), act::moveBy(0.3f, {0, -5}));
    const Action strain = act::sequence(act::delay(0.2f), squash, stretch(0.1f, 0.9f, 1.5f, 5), act::hide());
    closedChest_->runAction(strain);
    // The wait is the closed chest's whole run, 0.2 + 0.3 + 0.1 = 0.6 seconds, so the swap stays
    // in step if those times change. The two stretches then nearly cancel: width 0.8 * 1.25 = 1,
    // height 1.4 * 0.7 = 0.98, rise 7 - 7 = 0.
    openChest_->runAction(act::sequence(act::delay(static_cast<float>(strain.duration())), act::show(),
                                        act::call(onOpen), stretch(0.1f, 0.8f, 1.4f, 7),
                                        stretch(0.05f, 1.25f, 0.7f, -7)));
}

void QuestCrate::setupRewardAnimation(const Callback& onDone)
{
    if (completed_)
        return;
    // The moves add up to -5 + 13 - 8 = 0, so the reward lands where it was placed. They take
    // 0.195 seconds, which starts the flash at 0.095.
    const Action bounce = act::sequence(act::moveBy(0.05f, {0, -5}), act::show(), act::moveBy(0.095f, {0, 13}),
                                        act::moveBy(0.05f, {0, -8}), callIfSet(onDone));
    icon_->runAction(bounce);
    shine_->runAction(act::sequence(act::delay(static_cast<float>(bounce.duration()) - kShineLead),
                                    act::scaleBy(kInstant, 0.5f), act::show(), act::fadeIn(kInstant),
                                    act::spawn(act::scaleBy(0.1f, 2), act::rotateBy(0.2f, 90)), fadeAndHide(0.2f)));
}

void QuestCrate::completeAnimation()
{
    completed_ = true;
    closedChest_->stopAllActions();
    closedChest_->setVisible(false);
    shine_->setVisible(false);
    // This also drops a pending call to the reward, so a chest skipped before it opens does not
    // call back. Stopping in the middle of a stretch leaves the picture off its place and scale,
    // hence the resets.
    openChest_->stopAllActions();
    openChest_->setPosition(kOpenChestPlace.in(getContentSize()));
    openChest_->setScale(1);
    openChest_->setVisible(true);
    icon_->setVisible(true);
}
