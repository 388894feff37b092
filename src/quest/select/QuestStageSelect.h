#pragma once

#include "quest/select/QuestListScene.h"

#include <vector>

/// The stages of one planet, the newest on top. Once the planet is cleared, today's events of its elements follow.
class QuestStageSelect : public QuestListScene {
public:
    static QuestStageSelect* create(int mapId, QuestMode mode, RoomType roomType);
    static eng::Scene* createScene(int mapId, QuestMode mode, RoomType roomType);
    bool init(int mapId, QuestMode mode, RoomType roomType);
    void onEnter() override;

protected:
    int numberOfRows() override { return static_cast<int>(eventMaps_.size() + stages_.size()); }
    eng::Node* cellForIndex(int index) override;
    bool reverseDisplayOrder() override { return true; }

private:
    void checkTutorialStatus();
    void addTitle(const QuestMapData& map);
    static eng::Node* createElementIcon(int mapId);
    void setupActiveEvents();
    void pointAtFirstRow();
    void chooseStage(const QuestStageData& stage, bool isEvent);

    int mapId_ = 0;
    std::vector<QuestStageData> stages_;
    std::vector<QuestMapData> eventMaps_;
    bool inMissionTutorial_ = false;
};
