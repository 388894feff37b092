#pragma once

#include "data/quest/QuestCompleteRewardData.h"
#include "frame/NodeLWF.h"
#include "quest/result/QuestSummaryScene.h"

class QuestCrate;
class QuestLootBox;

/// The screen that follows a won battle. It plays the first-clear bonus, opens the stage's crates one after another and
/// then runs the party's loot chances together. Its button leads on to the rewards.
class QuestResult : public QuestSummaryScene {
public:
    /// `otherUnits` holds one unit of each other player in the party.
    static eng::Scene* createScene(int stageId, std::vector<QuestRewardData> complete,
                                   std::vector<QuestRewardData> speedClear, std::vector<QuestLootUnitData> lootUnits,
                                   std::vector<QuestRewardData> initialComplete,
                                   std::vector<QuestRewardData> allRewards,
                                   std::vector<QuestAllyRewardData> allyRewards, std::vector<UserUnit> otherUnits);
    /// The screen with sample rewards, for looking at it without playing.
    static eng::Scene* createDummyScene(int stageId);
    static QuestResult* create(int stageId, QuestCompleteRewardData rewards, std::vector<UserUnit> otherUnits);
    bool init(int stageId, QuestCompleteRewardData rewards, std::vector<UserUnit> otherUnits);

    void fadeBackElements() override;

private:
    /// The parts of a loot unit's row that take part in its loot chance.
    struct LootRow {
        eng::Ref<QuestLootBox> box;
        eng::Ref<eng::Node> statLabel;
        eng::Ref<eng::Node> shine;
    };

    bool hasFirstClearBonus() const { return !rewards_.initialCompleteRewards.empty(); }

    // Building (QuestResultLayout.cpp)
    void setupScene();
    eng::Node* createQuestLootWindow();
    eng::Node* createExtraLootWindow();
    eng::Node* createExtraLoot(const QuestLootUnitData& lootUnit);
    void showLootChanceTutorial();

    // The sequence (QuestResult.cpp)
    void startSoon();
    /// Takes all the remaining steps, one after another.
    void playAnimation();
    void playAnimation(const Callback& onStepDone);
    void playLootChances();
    void playLootStatWinAnimation(std::size_t index);
    void playLootStatLossAnimation(std::size_t index);
    void completeAnimation();
    void skipOrContinue();

    // The first-clear bonus (QuestResultBonus.cpp)
    void setupInitialCompleteRewardAnimation();
    void playInitialComleteRewardAnimation();
    void playInitialComleteRewardIconAnimation();
    void clearInitialComleteRewardIconAnimation();
    void dismissBonus();

    QuestCompleteRewardData rewards_;
    std::vector<UserUnit> otherUnits_;
    std::vector<int> crateItemIds_;
    bool firstMissionTutorial_ = false;
    bool lootChanceTutorial_ = false;

    std::vector<eng::Ref<QuestCrate>> crates_;
    std::vector<LootRow> lootRows_;
    std::size_t nextCrate_ = 0;
    std::size_t nextLootRow_ = 0;
    bool bonusPlayed_ = false;
    bool complete_ = false;

    NodeLWF bonusMovie_;
    eng::Ref<eng::Node> bonusIcon_;
    eng::Ref<Button> bonusButton_;
};
