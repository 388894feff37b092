#pragma once

#include "quest/select/QuestListScene.h"

#include <vector>

/// The list view of the quest maps: the open planets and their weekday events, each unfolding into its stages.
class QuestListSelect : public QuestListScene {
public:
    static QuestListSelect* create(QuestMode mode, RoomType roomType);
    static eng::Scene* createScene(QuestMode mode, RoomType roomType);
    bool init(QuestMode mode, RoomType roomType);

protected:
    int numberOfRows() override { return static_cast<int>(maps_.size()); }
    eng::Node* cellForIndex(int index) override;
    bool reverseDisplayOrder() override { return true; }

private:
    std::vector<QuestMapData> maps_;
};
