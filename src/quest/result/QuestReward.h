#pragma once

#include "data/item/GameItemData.h"
#include "data/quest/QuestCompleteRewardData.h"
#include "quest/result/QuestSummaryScene.h"

#include <map>
#include <set>

class NumberCounter;
class PodUnit;
class QuestItem;

/// The sum of what a won mission gave: credits and experience count up, materials pop in and pods open. Going on leads
/// through the level-up, the rating prompt and the allies, each where it is due, and then out of the mission.
class QuestReward : public QuestSummaryScene {
public:
    static eng::Scene* createScene(int stageId, std::vector<QuestRewardData> rewards, std::vector<UserUnit> otherUnits,
                                   std::vector<QuestAllyRewardData> allyRewards);
    static QuestReward* create(int stageId, std::vector<QuestRewardData> rewards, std::vector<UserUnit> otherUnits,
                               std::vector<QuestAllyRewardData> allyRewards);
    bool init(int stageId, std::vector<QuestRewardData> rewards, std::vector<UserUnit> otherUnits,
              std::vector<QuestAllyRewardData> allyRewards);

    void onEnter() override;
    void refreshScene() override;
    /// The screens that cover this one come without a slide.
    void fadeBackElements() override {}

private:
    struct Material {
        std::string picture;
        int quantity = 0;
    };

    // Building (QuestRewardLayout.cpp)
    void setupRewardMap(const std::vector<QuestRewardData>& rewards);
    void setupScene();
    eng::Node* createQuestRewardCreditWindow();
    eng::Node* createQuestRewardCreditRow(const std::string& picture, const std::string& text, int value);
    eng::Node* createQuestRewardItemWindow();
    eng::Node* createSmallMaterialArea(const std::vector<Material>& materials);
    eng::Node* createLargeMaterialArea(const std::vector<Material>& materials);
    eng::Node* createItemWithBacking(const std::string& picture, int quantity);
    eng::Node* createQuestRewardUnitWindow();
    /// A counter with something to count joins the sequence.
    NumberCounter* createCounter(int value, float seconds);

    // The sequence and the way out (QuestReward.cpp)
    /// Takes all the remaining steps, one after another.
    void playAnimation();
    void playAnimation(const Callback& onStepDone);
    void completeAnimation();
    void skipOrContinue();
    void openLevelUpPopup();
    void openRateUsPopup();
    void openFriendPopup();
    /// Unlike `openPopup`, leaves the screen dim for whatever follows.
    void present(Popup* popup, Callback onClose);
    void dimIfPopupOpen();
    void goToNextScene();

    std::vector<UserUnit> otherUnits_;
    std::vector<QuestAllyRewardData> allyRewards_;
    /// Summed quantities by game item id, for each type.
    std::map<GameItemType, std::map<int, int>> rewardMap_;
    std::set<int> newItemIds_;
    bool firstMissionTutorial_ = false;

    std::vector<eng::Ref<NumberCounter>> counters_;
    std::vector<eng::Ref<QuestItem>> items_;
    std::vector<eng::Ref<PodUnit>> pods_;
    std::size_t nextCounter_ = 0;
    std::size_t nextItem_ = 0;
    std::size_t nextPodToShow_ = 0;
    std::size_t nextPodToOpen_ = 0;
    bool complete_ = false;
    /// The latest of the closing popups.
    eng::Ref<Popup> popup_;
};
