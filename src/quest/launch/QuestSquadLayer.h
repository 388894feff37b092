#pragma once

#include "data/quest/QuestAllyData.h"
#include "data/quest/QuestTypes.h"
#include "units/squad/SquadLayer.h"

/// One page of the mission's squad carousel: the squad's icons, in solo play the ally's too, and their summed stats.
class QuestSquadLayer : public SquadLayer {
public:
    static QuestSquadLayer* createWithOrder(int order, const QuestAllyData& ally, int stageId, QuestMode mode);
    bool init(int order, const QuestAllyData& ally, int stageId, QuestMode mode);

    void renderSquad() override;

private:
    void addAlly(eng::Node* panel);
    void renderSumPanel(const eng::Node* panel);

    QuestAllyData ally_;
    int stageId_ = 0;
    QuestMode mode_ = QuestMode::Solo;
};
