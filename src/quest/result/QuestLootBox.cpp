/*
 * Runs a three-reel slot machine that is paced by the events of an LWF movie. Playing starts the
 * movie and a tick every 0.1 seconds; start events choose the reel that the tick fills with random
 * pictures, and end events put the reward into it. The third end event settles the outcome: with a
 * reward the movie runs on to its combine event and the win animation, without one it is halted
 * and the loss animation follows. Completion jumps to the final state and sets a flag that makes
 * later ticks and delayed steps give up.
 */
#include "quest/result/QuestLootBox.h"

#include "data/item/GameManager.h"
#include "data/item/ItemManager.h"
#include "engine/core/Text.h"
#include "engine/media/Movie.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "quest/result/Reveal.h"

#include <cstdlib>

using namespace eng;

namespace {

constexpr Size kBoxSize{100, 45};
constexpr Size kSlotSize{50, 50};
constexpr float kSlotY = 0.49f;
constexpr int kMiddleSlotZ = 10;
constexpr float kMergeDistance = 30;
constexpr float kMergeTime = 0.25f;
constexpr int kMergedOpacity = 50;
constexpr int kLosingFrame = 87;
constexpr const char* kSpinTimer = "spin";
constexpr float kSpinInterval = 0.1f;
constexpr int kAnyPicture = -1;

constexpr float kLargeMaterialScale = 0.7f;
constexpr float kPodScale = 0.4f;

struct LootPicture {
    const char* file;
    float scale = 1;
};

// The order matters in two ways: pickLoot refuses a request for entry 0, and a losing last reel
// moves on to the entry after the one it showed.
constexpr LootPicture kLootPictures[] = {
    {"icon_credits.png"},
    {"icon_currency.png"},
    {"icon_pod_key.png"},
    {"morph1.png"},
    {"morph2.png"},
    {"morph3.png"},
    {"morph4_earth.png"},
    {"morph4_fire.png"},
    {"morph4_shadow.png"},
    {"morph4_water.png"},
    {"morph5_earth.png", kLargeMaterialScale},
    {"morph5_fire.png", kLargeMaterialScale},
    {"morph5_light.png", kLargeMaterialScale},
    {"morph5_shadow.png", kLargeMaterialScale},
    {"morph5_water.png", kLargeMaterialScale},
    {"morph6.png", kLargeMaterialScale},
    {"pod_black.png", kPodScale},
    {"pod_gold.png", kPodScale},
    {"pod_white.png", kPodScale},
};
constexpr int kLootPictureCount = std::size(kLootPictures);

// Uses the same scales as the table of reel pictures, so a reward does not change size when it
// replaces its spinning likeness. The item is looked up only for morph materials, the one type
// where size depends on the item.
float scaleInSlot(const GameItemData& item)
{
    if (item.itemType == GameItemType::Unit)
        return kPodScale;
    const bool large = item.itemType == GameItemType::MorphMaterial && itemManager().getItemById(item.itemId).isLarge();
    return large ? kLargeMaterialScale : 1;
}

// Replaces whatever the slot shows. If nothing was added, the slot stays empty and there is
// nothing to scale.
void fillSlot(Node* slot, Sprite* picture, float scale)
{
    slot->removeAllChildren();
    if (slot->add(picture, Anchor::Middle, centred))
        picture->setScale(scale);
}

void runOnChildren(const Node* node, const Action& action)
{
    for (Node* child : node->getChildren())
        child->runAction(action);
}

} // namespace

QuestLootBox* QuestLootBox::create(int rewardGameItemId, int quantity)
{
    return make<QuestLootBox>(rewardGameItemId, quantity);
}

bool QuestLootBox::init(int rewardGameItemId, int quantity)
{
    rewardGameItemId_ = rewardGameItemId;
    setContentSize(kBoxSize);
    setupBox();
    setupLoots();
    quantityLabel_ = add(plainLabel("x" + std::to_string(quantity), 12), Anchor::MiddleLeft, at(0.65f, kSlotY));
    quantityLabel_->setVisible(false);
    return true;
}

void QuestLootBox::setupBox()
{
    machine_ = Util::getNodeLWF("lwf/loot_chance.lwf");
    add(machine_.node.get(), Anchor::Middle, at(0.505f, 0.56f))->setScale(0.25f);
    if (machine_.movie)
        machine_.movie->stopAt("main");

    // The handlers read slots_ only when an event arrives, so they can be registered before
    // setupLoots has filled it.
    machine_.on("start_icon_01", [this] { startSlot(slots_[0]); });
    machine_.on("start_icon_02", [this] { startSlot(slots_[1]); });
    machine_.on("start_icon_03", [this] { startSlot(slots_[2]); });
    machine_.on("end_icon_01", [this] { stopSlot(slots_[0]); });
    machine_.on("end_icon_02", [this] { stopSlot(slots_[1]); });
    machine_.on("end_icon_03", [this] { stopLastSlot(); });
    machine_.on("start_combine_icon", [this] { playWinAnimation(); });
    machine_.on("main_done", [this] { runOnChildren(machine_.node, fadeAndHide(0.25f)); });
}

void QuestLootBox::setupLoots()
{
    for (const LootPicture& picture : kLootPictures)
        Util::log(format("-------- loot item_img: %s", picture.file), false);
    slots_ = {addHiddenPicture(this, Node::create(kSlotSize), at(0.2f, kSlotY)),
              addHiddenPicture(this, Node::create(kSlotSize), at(0.5f, kSlotY), kMiddleSlotZ),
              addHiddenPicture(this, Node::create(kSlotSize), at(0.8f, kSlotY))};
}

void QuestLootBox::playAnimation(const Callback& onDone)
{
    if (completed_)
        return;
    onDone_ = onDone;
    schedule(kSpinTimer, kSpinInterval, [this](float dt) { updateLoot(dt); });
    // The movie starts last, so its events find the callback and the tick already in place.
    machine_.play();
}

void QuestLootBox::startSlot(Node* slot)
{
    setNodeVisible(slot, true);
    spinningSlot_ = slot;
}

void QuestLootBox::stopSlot(Node* slot)
{
    // Clearing this first keeps the next tick from spinning over the reward. In a losing box
    // setLoot does nothing, and the reel rests on its last random picture.
    spinningSlot_ = nullptr;
    setLoot(slot, rewardGameItemId_);
}

void QuestLootBox::stopLastSlot()
{
    unschedule(kSpinTimer);
    stopSlot(slots_.back());
    if (hasReward())
        return;
    // The last reel slips on by one, as if it had only just missed.
    pickLoot(slots_.back(), (lastPick_ + 1) % kLootPictureCount);
    // Halting the movie here keeps it from reaching the combine event, which would start the win
    // animation.
    machine_.movie->stopAt(kLosingFrame);
    playLossAnimation();
}

void QuestLootBox::updateLoot(float)
{
    if (spinningSlot_ && !completed_)
        pickLoot(spinningSlot_, kAnyPicture);
}

void QuestLootBox::pickLoot(Node* slot, int index)
{
    // Only the argument is checked, so a random pick can still land on 0. With 19 pictures, a
    // losing reel on 4 slips to 5, while one on 18 wraps round to 0 and keeps its picture.
    if (index == 0 || index >= kLootPictureCount)
        return;
    lastPick_ = index > 0 ? index : static_cast<int>(lrand48() % kLootPictureCount);
    const LootPicture& picture = kLootPictures[lastPick_];
    fillSlot(slot, Sprite::create(picture.file), picture.scale);
}

void QuestLootBox::setLoot(Node* slot, int gameItemId)
{
    if (gameItemId > 0)
        fillSlot(slot, gameManager().getGameItemCrateIconImgById(gameItemId),
                 scaleInSlot(gameManager().getGameItemById(gameItemId)));
}

void QuestLootBox::setNodeVisible(Node* slot, bool visible)
{
    slot->setVisible(visible);
    for (Node* child : slot->getChildren())
        child->setVisible(visible);
}

void QuestLootBox::runOnSlotPictures(const Action& action)
{
    for (const Node* slot : slots_)
        runOnChildren(slot, action);
}

// The slots sit at 0.2, 0.5 and 0.8 of a width of 100, so 30 units take the pictures from 20 and
// 80 to the middle at 50. The middle slot's higher z keeps its picture on top of them.
void QuestLootBox::forOuterPictures(const std::function<void(Node*, Vec2)>& merge)
{
    for (Node* picture : slots_.front()->getChildren())
        merge(picture, {kMergeDistance, 0});
    for (Node* picture : slots_.back()->getChildren())
        merge(picture, {-kMergeDistance, 0});
}

void QuestLootBox::playWinAnimation()
{
    forOuterPictures([](Node* picture, Vec2 way) {
        picture->runAction(act::spawn(act::moveBy(kMergeTime, way), act::fadeTo(kMergeTime, kMergedOpacity)));
    });
    after(kMergeTime, [this] { playLabelAnimation(); });
}

void QuestLootBox::playLabelAnimation()
{
    // The box may have been completed during the merge. It then has its label already, and
    // blinking it again would also run the callback.
    if (!completed_)
        quantityLabel_->runAction(act::sequence(act::delay(0.5f), act::show(), blinkTwice(), callIfSet(onDone_)));
}

void QuestLootBox::playLossAnimation()
{
    const Action blink = blinkTwice();
    runOnSlotPictures(blink);
    // Waiting for exactly the length of the blink keeps the fade from running against it on the
    // same pictures.
    after(static_cast<float>(blink.duration()), [this] {
        if (completed_)
            return;
        // The local copy stays alive during the call even if the callback causes onDone_ to be
        // replaced.
        if (const Callback onDone = onDone_)
            onDone();
        const Action vanish = act::sequence(act::delay(0.5f), fadeAndHide(0.3f));
        runOnSlotPictures(vanish);
        runOnChildren(machine_.node, vanish);
    });
}

void QuestLootBox::completeAnimation()
{
    completed_ = true;
    Util::log(format("--------- loot box complete animation: loss: %d", hasReward() ? 0 : 1), false);
    unschedule(kSpinTimer);
    if (machine_.movie) {
        machine_.movie->stopAt("main");
        machine_.movie->setVisible(false);
    }
    // A reel that the machine has not shown yet stays hidden, so a box skipped early shows its quantity alone.
    for (Node* slot : slots_) {
        // Emptying the slot matters for a losing box, where setLoot adds nothing and the random
        // picture would otherwise stay.
        slot->removeAllChildren();
        setLoot(slot, rewardGameItemId_);
    }
    // The pictures are new and sit at the centre of their slots, so one shift puts them where the
    // merge would have ended.
    forOuterPictures([](Node* picture, Vec2 way) { picture->setPosition(picture->getPosition() + way); });
    // This also drops a pending callback, which is the last step of the label's sequence.
    quantityLabel_->stopAllActions();
    quantityLabel_->setVisible(hasReward());
}
