#pragma once

#include "data/quest/QuestAllyData.h"
#include "frame/menu/MenuListScene.h"

#include <vector>

/// The list of the allies offered for a stage, best first. Choosing one leads to the choice of the squad.
class QuestAllySelect : public MenuListScene {
public:
    static QuestAllySelect* create(int stageId, const std::vector<QuestAllyData>& allies);
    static eng::Scene* createScene(int stageId, const std::vector<QuestAllyData>& allies);
    bool init(int stageId, const std::vector<QuestAllyData>& allies);
    void onEnter() override;

protected:
    int numberOfRows() override { return static_cast<int>(allies_.size()); }
    eng::Node* cellForIndex(int index) override;

private:
    void checkTutorialStatus();
    void sortQuestAllies();
    void chooseAlly(const QuestAllyData& ally);

    int stageId_ = 0;
    std::vector<QuestAllyData> allies_;
    bool inMissionTutorial_ = false;
};
