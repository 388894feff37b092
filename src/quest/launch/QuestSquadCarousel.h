#pragma once

#include "data/quest/QuestAllyData.h"
#include "data/quest/QuestTypes.h"
#include "units/squad/SquadCarousel.h"

/// The player's five squads as they would go into a stage. In co-op there is no ally: pass an empty one.
class QuestSquadCarousel : public SquadCarousel {
public:
    static QuestSquadCarousel* create(int stageId, const QuestAllyData& ally, QuestMode mode);
    bool init(int stageId, const QuestAllyData& ally, QuestMode mode);

    /// A locked carousel turns no page, by swipe or arrow. Its arrows hide from the next page load on.
    void setLocked(bool locked);

protected:
    eng::Node* createCurrentNode(int index) override;
    bool canTurn(bool forward) const override;

private:
    int stageId_ = 0;
    QuestAllyData ally_;
    QuestMode mode_ = QuestMode::Solo;
    bool locked_ = false;
};
