/*
 * Drives the reveal as a chain of steps, where each call to playAnimation picks the next one from
 * bonusPlayed_, nextCrate_ and nextLootRow_. A crate calls back when it is done and so starts the
 * following step, while the bonus waits for the player to dismiss it. The loot rows run together
 * and end on a timer, which sets complete_. Skipping moves both indices to the end and puts crates
 * and rows into their final state, so a callback that arrives later finds no step to take. The
 * same button then leads to the rewards screen.
 */
#include "quest/result/QuestResult.h"

#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Text.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "quest/result/QuestCrate.h"
#include "quest/result/QuestLootBox.h"
#include "quest/result/QuestReward.h"
#include "quest/result/Reveal.h"

using namespace eng;

namespace {

constexpr float kStartDelay = 1;
/// From the start of the reels until a row's stat shows how they fell.
constexpr float kWinDelay = 4;
constexpr float kLossDelay = 3;
/// From then until the sequence is over.
constexpr float kVerdictTime = 1;

// The colour is set by a step of the sequence, so the label keeps its old colour through any delay
// placed before the blink.
Action blinkIn(Color3 color)
{
    return act::sequence(act::callWithNode([color](Node* label) { label->setColor(color); }), blinkTwice());
}

} // namespace

Scene* QuestResult::createScene(int stageId, std::vector<QuestRewardData> complete,
                                std::vector<QuestRewardData> speedClear, std::vector<QuestLootUnitData> lootUnits,
                                std::vector<QuestRewardData> initialComplete, std::vector<QuestRewardData> allRewards,
                                std::vector<QuestAllyRewardData> allyRewards, std::vector<UserUnit> otherUnits)
{
    // The lists are matched by position, and four of them have the same type, so the compiler
    // would not notice if two of those were swapped.
    QuestCompleteRewardData rewards{std::move(complete),        std::move(speedClear), std::move(lootUnits),
                                    std::move(initialComplete), std::move(allRewards), std::move(allyRewards)};
    return sceneOf(create(stageId, std::move(rewards), std::move(otherUnits)), Screen::QuestResult);
}

Scene* QuestResult::createDummyScene(int stageId)
{
    constexpr int kSampleUnitId = 1;
    const QuestRewardData credits{.gameItemId = 23, .quantity = 500};
    const QuestRewardData prism{.gameItemId = 22, .quantity = 1};
    const QuestRewardData material{.gameItemId = 1, .quantity = 2};
    const UserUnit unit = unitManager().getDummyUserUnitByUnitId(kSampleUnitId);
    // One unit wins and one loses, so both outcomes can be seen. The speed-clear list stays empty,
    // which shows a grey chest next to a real crate.
    const std::vector lootUnits{QuestManager::createQuestLootUnit(0, "Pilot", unit, material.gameItemId),
                                QuestManager::createQuestLootUnit(0, "Pilot", unit, -1)};
    return createScene(stageId, {credits}, {}, lootUnits, {prism}, {credits, prism, material}, {}, {});
}

QuestResult* QuestResult::create(int stageId, QuestCompleteRewardData rewards, std::vector<UserUnit> otherUnits)
{
    return make<QuestResult>(stageId, std::move(rewards), std::move(otherUnits));
}

bool QuestResult::init(int stageId, QuestCompleteRewardData rewards, std::vector<UserUnit> otherUnits)
{
    rewards_ = std::move(rewards);
    otherUnits_ = std::move(otherUnits);
    // Each list gives at most one crate, which shows the item of its first reward; an empty list
    // gives none. The main rewards come before those for speed, and the crates open in that order.
    for (const auto* list : {&rewards_.completeRewards, &rewards_.speedClearRewards}) {
        if (!list->empty())
            crateItemIds_.push_back(list->front().gameItemId);
    }
    Util::log(format("--------- quest_result: stage_id: %d, complete: %zu, speed_clear: %zu, loot_units: %zu, "
                     "initial_complete: %zu, all_rewards: %zu",
                     stageId, rewards_.completeRewards.size(), rewards_.speedClearRewards.size(),
                     rewards_.lootUnits.size(), rewards_.initialCompleteRewards.size(), rewards_.allRewards.size()),
              false);
    if (!initWithStage(stageId))
        return false;

    // Both flags must be read before setupScene, which uses them to decide whether the skip button
    // works and whether unit icons react to a long press.
    lootChanceTutorial_ = KeyValueStore::instance().getBool(QuestManager::QUEST_FLAG_TRIGGER_LOOT_CHANCE_TUTORIAL);
    firstMissionTutorial_ = isAfterFirstBattle();
    setupScene();
    if (hasFirstClearBonus())
        setupInitialCompleteRewardAnimation();
    // With the tutorial, the sequence is started by the closing of its popup instead.
    if (lootChanceTutorial_)
        showLootChanceTutorial();
    else
        startSoon();
    return true;
}

void QuestResult::startSoon()
{
    if (hasFirstClearBonus()) {
        // The end of the entry slide would lift the block too early.
        blockOnFirstEnter = false;
        blockEventFor(kStartDelay, [this] { playAnimation(); });
    } else {
        // Without a bonus, input is not blocked during the wait, so the player can already skip.
        after(kStartDelay, [this] { playAnimation(); });
    }
}

void QuestResult::playAnimation()
{
    // Passing itself as the callback makes the chain. With two crates, the first call opens one,
    // its callback opens the other, and the next callback runs the loot chances.
    playAnimation([this] { playAnimation(); });
}

void QuestResult::playAnimation(const Callback& onStepDone)
{
    if (hasFirstClearBonus() && !bonusPlayed_) {
        // Set before playing, so the call that follows the dismissal goes on to the crates. The
        // step callback is not used here, because dismissBonus resumes the chain.
        bonusPlayed_ = true;
        playInitialComleteRewardAnimation();
    } else if (nextCrate_ < crates_.size()) {
        playSound(Sfx::CrateOpen);
        // The index moves on before the crate starts, so a second call during the animation opens
        // the next crate and not the same one again.
        crates_[nextCrate_++]->playAnimation(onStepDone);
    } else if (nextLootRow_ < lootRows_.size()) {
        playLootChances();
    }
}

void QuestResult::playLootChances()
{
    bool anyWon = false;
    for (; nextLootRow_ < lootRows_.size(); ++nextLootRow_) {
        QuestLootBox* box = lootRows_[nextLootRow_].box;
        if (box->hasReward())
            playLootStatWinAnimation(nextLootRow_);
        else
            playLootStatLossAnimation(nextLootRow_);
        anyWon = anyWon || box->hasReward();
        // The boxes get no callback, since the end of the whole step is timed below and not by any
        // single box.
        box->playAnimation({});
    }
    // One winning row is enough to wait for the longer reveal: 4 + 1 = 5 seconds, against 3 + 1 =
    // 4 when all lose.
    after((anyWon ? kWinDelay : kLossDelay) + kVerdictTime, [this] {
        complete_ = true;
        showContinue();
    });
}

void QuestResult::playLootStatWinAnimation(std::size_t index)
{
    const LootRow& row = lootRows_[index];
    // The delay runs alongside the reels, so the label swells to 1.5, settles back to 1 and turns
    // green only after they have shown the win.
    row.statLabel->runAction(act::sequence(act::delay(kWinDelay), act::scaleTo(0.3f, 1.5f), act::scaleTo(0.1f, 1.2f),
                                           act::scaleTo(0.2f, 1), blinkIn(Colors::Green)));
    row.shine->runAction(act::sequence(act::delay(kWinDelay), act::show(), act::rotateBy(1, 360), fadeAndHide(0.2f)));
}

void QuestResult::playLootStatLossAnimation(std::size_t index)
{
    lootRows_[index].statLabel->runAction(act::sequence(act::delay(kLossDelay), blinkIn(Colors::Red)));
}

void QuestResult::completeAnimation()
{
    // The indices go to the end before anything is completed, so a further playAnimation has
    // neither a crate nor a row left to start.
    nextCrate_ = crates_.size();
    for (QuestCrate* crate : crates_)
        crate->completeAnimation();

    nextLootRow_ = lootRows_.size();
    for (const auto& [box, statLabel, shine] : lootRows_) {
        box->completeAnimation();
        // The pending sequence has to be stopped before the final look is set, or it would go on
        // to scale and blink the label afterwards.
        statLabel->stopAllActions();
        statLabel->setVisible(true); // It may have been stopped in the middle of a blink.
        statLabel->setScale(1);
        statLabel->setColor(box->hasReward() ? Colors::Green : Colors::Red);
        shine->stopAllActions();
        shine->setVisible(false);
    }
    complete_ = true;
}

void QuestResult::skipOrContinue()
{
    // The first tap during the sequence only finishes it and changes the button; leaving the
    // screen takes another tap.
    if (!complete_) {
        showContinue();
        return completeAnimation();
    }
    slideOutAndPush(
        [this] { return QuestReward::createScene(stageId_, rewards_.allRewards, otherUnits_, rewards_.allyRewards); });
}

void QuestResult::fadeBackElements()
{
    MenuScene::fadeBackElements();
    const float width = getContentSize().width;
    runFadeInAction(continueGlow_, {-width / 2, continueGlow_->getPositionY()}, {0.67f * width, 0}, kSlideTime);
}
