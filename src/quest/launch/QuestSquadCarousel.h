#pragma once

#include "data/quest/QuestAllyData.h"
#include "data/quest/QuestTypes.h"
#include "units/squad/SquadCarousel.h"

/// The player's five squads as they would go into a stage. In co-op there is no ally: pass an empty one.
class QuestSquadCarousel : public SquadCarousel {
public:
    static QuestSquadCarousel* create(int stageId, const QuestAllyData& ally, QuestMode mode);
    bool init(int stageId, const QuestAllyData& ally, QuestMode mode);

protected:
    eng::Node* createCurrentNode(int index) override;

private:
    int stageId_ = 0;
    QuestAllyData ally_;
    QuestMode mode_ = QuestMode::Solo;
};
