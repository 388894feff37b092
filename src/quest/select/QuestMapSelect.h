#pragma once

#include "data/coop/RoomData.h"
#include "data/quest/QuestMapData.h"
#include "frame/menu/MenuScene.h"

#include <string>
#include <vector>

class Button;
class SpriteCarousel;

/// The planet view of the quest maps: a carousel of the open planets, with the way into the one that is shown.
class QuestMapSelect : public MenuScene {
public:
    static QuestMapSelect* create(QuestMode mode, RoomType roomType);
    static eng::Scene* createScene(QuestMode mode, RoomType roomType);
    bool init(QuestMode mode, RoomType roomType);

    void onEnter() override;
    void refreshScene() override;

private:
    void checkTutorialStatus();
    std::vector<std::string> getPlanetList() const;
    void addPlanetArea();
    void buildCarousel();
    void loadPlanetInfo(int index);
    void pointAtLaunch();
    void explainEnhancement();

    QuestMode mode_ = QuestMode::Solo;
    RoomType roomType_ = RoomType::Public;
    std::vector<QuestMapData> maps_;
    eng::Ref<SpriteCarousel> carousel_;
    eng::Ref<eng::Node> mapPanel_;
    eng::Ref<Button> launchButton_;
    bool inMissionTutorial_ = false;
    bool inEnhancementTutorial_ = false;
};
