#pragma once

#include "frame/menu/MenuScene.h"

class Button;
class SquadCarousel;

/// The screen on which the player looks through the squads, changes or clears them, and picks the one to send out.
class EditSquad : public MenuScene {
public:
    static EditSquad* create();
    static eng::Scene* createScene();
    bool init();
    void onEnter() override;
    void refreshScene() override;

private:
    void addCarousel();
    void addClearButton();
    void watchCarousel();
    void reloadPage();
    void refreshSetButton();
    void refreshClearButton();

    void useSquad();
    void askToClear();
    void clearSquad(int order);

    void checkTutorialStatus();
    void activateTutorialSquad();
    void activateTutorialEnteringMission();

    eng::Ref<SquadCarousel> carousel_;
    eng::Ref<Button> useButton_;
    eng::Ref<Button> clearButton_;
    eng::Ref<Dialog> clearDialog_;
    bool inSquadTutorial_ = false;
    bool inMissionTutorial_ = false;
    bool showTipOnEntry_ = true;
};
