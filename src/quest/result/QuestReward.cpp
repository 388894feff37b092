/*
 * Plays the rewards of a won mission one step at a time, then leads the player out through a chain
 * of popups. While init builds the windows, they fill counters_, items_ and pods_; playAnimation
 * walks these lists with four indices, and completeAnimation moves all four to the end at once.
 * complete_ decides whether a tap on the button skips or goes on. From there each popup's close
 * callback opens the next one, until goToNextScene empties the scene and returns from the quest.
 */
#include "quest/result/QuestReward.h"

#include "data/quest/QuestManager.h"
#include "data/user/UserManager.h"
#include "engine/core/KeyValueStore.h"
#include "frame/SoundManager.h"
#include "frame/widgets/NumberCounter.h"
#include "frame/widgets/Widgets.h"
#include "menus/RateUsPopup.h"
#include "net/coop/SocketManager.h"
#include "quest/QuestUtil.h"
#include "quest/result/LevelUpPopup.h"
#include "quest/result/PodUnit.h"
#include "quest/result/QuestFriendPopup.h"
#include "quest/result/QuestItem.h"

using namespace eng;

namespace {

constexpr float kStartDelay = 0.5f;
// Serves twice: before CONTINUE appears, and between the rating prompt and the friend popup.
constexpr float kPause = 0.3f;
constexpr float kLeaveDelay = 0.5f;

} // namespace

Scene* QuestReward::createScene(int stageId, std::vector<QuestRewardData> rewards, std::vector<UserUnit> otherUnits,
                                std::vector<QuestAllyRewardData> allyRewards)
{
    return sceneOf(create(stageId, std::move(rewards), std::move(otherUnits), std::move(allyRewards)),
                   Screen::QuestReward);
}

QuestReward* QuestReward::create(int stageId, std::vector<QuestRewardData> rewards, std::vector<UserUnit> otherUnits,
                                 std::vector<QuestAllyRewardData> allyRewards)
{
    return make<QuestReward>(stageId, std::move(rewards), std::move(otherUnits), std::move(allyRewards));
}

bool QuestReward::init(int stageId, std::vector<QuestRewardData> rewards, std::vector<UserUnit> otherUnits,
                       std::vector<QuestAllyRewardData> allyRewards)
{
    if (!initWithStage(stageId))
        return false;
    otherUnits_ = std::move(otherUnits);
    allyRewards_ = std::move(allyRewards);
    SoundManager::getInstance()->preloadSound(SoundGroup::MissionResult);
    // Must come before setupScene, because the windows read rewardMap_ and newItemIds_ while they
    // are built.
    setupRewardMap(rewards);
    setupScene();
    onTap(skipButton_, [this] { skipOrContinue(); });
    after(kStartDelay, [this] { playAnimation(); });
    return true;
}

void QuestReward::onEnter()
{
    // Read once here and kept, since openFriendPopup needs it only after the other popups.
    firstMissionTutorial_ = isAfterFirstBattle();
    MenuScene::onEnter();
    dimIfPopupOpen();
    const std::string mode = KeyValueStore::instance().getString(QuestManager::QUEST_CURRENT_MODE);
    if (mode != QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO)
        SocketManager::getInstance()->sendLeave();
}

void QuestReward::refreshScene()
{
    MenuScene::refreshScene();
    dimIfPopupOpen();
}

void QuestReward::playAnimation()
{
    // Every step gets this method as its callback, so the end of one starts the next. The chain
    // stops in the last branch, which never calls back.
    playAnimation([this] { playAnimation(); });
}

// Runs a single step and moves the index on before the step starts, so a callback finds the next
// one. With 2 counters, no items and 3 pods there are 2 + 3 + 3 = 8 steps, as all pods appear
// before the first opens; the ninth call finishes.
void QuestReward::playAnimation(const Callback& onStepDone)
{
    if (nextCounter_ < counters_.size()) {
        playSound(Sfx::CountUpLoop);
        counters_[nextCounter_++]->playAnimation(onStepDone);
    } else if (nextItem_ < items_.size()) {
        items_[nextItem_++]->playAnimation(onStepDone);
    } else if (nextPodToShow_ < pods_.size()) {
        playSound(Sfx::CrateAppear);
        pods_[nextPodToShow_++]->playShowPodAnimation(onStepDone);
    } else if (nextPodToOpen_ < pods_.size()) {
        pods_[nextPodToOpen_++]->playAnimation(onStepDone);
    } else {
        // Set before the pause, so a tap during it already goes on although the button still reads
        // SKIP.
        complete_ = true;
        after(kPause, [this] { showContinue(); });
    }
}

void QuestReward::completeAnimation()
{
    // The indices go to the end before any node is told to finish. A step callback that still
    // arrives then finds nothing left to start.
    nextCounter_ = counters_.size();
    nextItem_ = items_.size();
    nextPodToShow_ = nextPodToOpen_ = pods_.size();
    for (NumberCounter* counter : counters_)
        counter->completeAnimation();
    for (QuestItem* item : items_)
        item->completeAnimation();
    for (PodUnit* pod : pods_)
        pod->completeAnimation();
    complete_ = true;
    showContinue();
}

void QuestReward::skipOrContinue()
{
    if (!complete_)
        return completeAnimation();
    // The rating prompt can lift the dimming while a later popup is open; the popups must not then start again.
    skipButton_->setEnableTouch(false);
    // A level that rose from 4 to 5 shows the level-up first; 5 and 5 goes straight to the
    // friends.
    if (userManager().getOldUserData().level < userManager().getUserData().level)
        openLevelUpPopup();
    else
        openFriendPopup();
}

void QuestReward::openLevelUpPopup()
{
    const UserData before = userManager().getOldUserData();
    const UserData now = userManager().getUserData();
    auto* popup = LevelUpPopup::create(before.level, now.level, userManager().getCurrentExp(before.level, before.exp),
                                       userManager().getCurrentExp(now.level, now.exp));
    // The level is captured by value, because the callback runs after this method has returned.
    present(popup, [this, level = now.level] {
        if (userManager().isRateUsTriggered(level))
            openRateUsPopup();
        else
            openFriendPopup();
    });
}

void QuestReward::openRateUsPopup()
{
    present(RateUsPopup::create(), [this] { after(kPause, [this] { openFriendPopup(); }); });
}

void QuestReward::openFriendPopup()
{
    // After the tutorial's first battle the friend popup is left out, and the scene ends without
    // kLeaveDelay.
    if (firstMissionTutorial_)
        return goToNextScene();
    present(QuestFriendPopup::create(otherUnits_, allyRewards_), [this] {
        cleanUpScene();
        after(kLeaveDelay, [this] { goToNextScene(); });
    });
}

void QuestReward::present(Popup* popup, Callback onClose)
{
    popup_ = popup;
    // The callback is in place before the popup opens, so no close can be missed.
    popup->setOnClose(std::move(onClose));
    showBacking(true);
    addChild(popup, kPopupZ);
    popup->open();
}

void QuestReward::dimIfPopupOpen()
{
    if (popup_ && popup_->isOpen())
        showBacking(true);
}

void QuestReward::goToNextScene()
{
    stopAllActions();
    removeAllChildren();
    QuestUtil::returnFromQuest();
}
