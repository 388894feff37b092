// Lets a guest change the squad in use while waiting in a co-op room. If the host starts meanwhile, it counts down and
// waits for the battle in the room's place.
#pragma once

#include "data/coop/RoomData.h"
#include "frame/menu/MenuScene.h"

class Button;
class LaunchPopup;
class QuestMultiRoom;
class QuestSquadCarousel;

class QuestMultiSquad : public MenuScene {
public:
    static QuestMultiSquad* create(const RoomData& room, QuestMultiRoom* roomScene);
    static eng::Scene* createScene(const RoomData& room, QuestMultiRoom* roomScene);
    bool init(const RoomData& room, QuestMultiRoom* roomScene);

    void onEnter() override;
    void onExit() override;
    void refreshScene() override;
    Callback getLeaveCleanupFunc() override;

    void startMissionCountDown();
    void stopCountDown();

private:
    void setupScene();
    void updateQuestMultiSquadInUse();
    bool validateSelectedSquad() const;
    void showInvalidSquadPopup();
    void selectSquad();
    void returnToRoom();
    void launch();

    RoomData room_;
    eng::Weak<QuestMultiRoom> roomScene_;
    int shownSquad_ = 0;
    eng::Ref<QuestSquadCarousel> carousel_;
    eng::Ref<Button> selectButton_;
    eng::Ref<Dialog> invalidSquadDialog_;
    eng::Ref<LaunchPopup> loadingPopup_;
};
