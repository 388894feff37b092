// The hub at the bottom of the scene stack: the ways into solo and co-op missions, the squad in use, and news, gifts
// and goals. Home.cpp lays it out; HomeEntry.cpp is what happens each time the player comes back to it.
#pragma once

#include "frame/menu/MenuScene.h"

class Button;

class Home : public MenuScene {
public:
    static eng::Scene* createScene();
    static Home* create();
    bool init();

    void onEnter() override;
    void refreshScene() override;
    /// The hub pushes screens without sliding out, so it has nothing to bring back.
    void fadeBackElements() override {}

private:
    void setupNews();
    void setupContent();
    void setupScene();
    void setupMissionButtons();
    void setupSquadWindow();
    void setupSingleShip();
    void setupMultiShip();
    void setupButton();
    Button* addIconButton(const std::string& name, const std::string& icon, const std::string& text, eng::Vec2 anchor,
                          float x);
    void setupTap();
    void startSoloMissions();

    void checkTutorialStatus();
    void refreshSquadUnitIcon();
    static void refreshCallout(Button* button, eng::Vec2 position, int count);
    void greetPlayer();
    void openNews();
    void presentNewOffer();
    void setupLimitedTimePopup();
    void activateTutorialEnteringMission();
    void setupInviteBanner();
    void refreshInviteBanner();

    /// The forced tutorial's last step, in which the hub only points the way to the first mission.
    bool inMissionTutorial_ = false;
    eng::Ref<eng::Node> content_;
    eng::Ref<eng::Node> squadWindow_;
    eng::Ref<Button> soloButton_;
    eng::Ref<Button> squadButton_;
    eng::Ref<Button> giftsButton_;
    eng::Ref<Button> goalsButton_;
    eng::Ref<Popup> newsPopup_;
    eng::Ref<Popup> limitedTimePopup_;
};
