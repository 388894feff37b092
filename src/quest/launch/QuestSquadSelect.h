#pragma once

#include "data/quest/QuestAllyData.h"
#include "data/quest/QuestBattleData.h"
#include "frame/menu/MenuScene.h"
#include "net/ManagerRequest.h"

#include <vector>

class Button;
class QuestLaunchAnimation;
class QuestSquadCarousel;
class TouchNode;

/// The last screen before a solo battle: the player picks one of the five squads to go with the ally, and launches.
class QuestSquadSelect : public MenuScene {
public:
    static QuestSquadSelect* create(int stageId, const QuestAllyData& ally);
    static eng::Scene* createScene(int stageId, const QuestAllyData& ally);
    QuestSquadSelect(int stageId, QuestAllyData ally);
    bool init();

    void onEnter() override;
    void refreshScene() override;
    void fadeOutElements() override;
    void fadeBackElements() override;

    // QuestSquadSelectLaunch.cpp

    /// Pays for the stage, fetches its waves and goes into the battle.
    void submitQuestAttempt(const QuestStageData& stage, const std::vector<UserUnit>& squad);
    void enterQuest(const QuestStageData& stage, const std::vector<UserUnit>& squad,
                    const ManagerRequest::Data<QuestBattleData>& battle);

    /// For developers, and on no screen: a button that wins the stage unplayed (QuestSquadSelectDebug.cpp).
    Button* createDebugQuestRewardButton();

private:
    static constexpr const char* kFullSquadRequired = "Full squad required in order to enter mission";

    void checkTutorialStatus();
    static eng::Node* getStageHeader(int stageId);
    void addCarousel();
    Button* createMissionButton();
    void updateMissionButton();
    void updateUserSquadInUse();
    void setupLaunchAnimation();
    void reloadCurrentSquad();
    int getCost() const;
    /// The units of the squad that is shown, then the ally's.
    std::vector<UserUnit> getMissionSquad() const;
    bool isSquadFull() const;

    Callback getMissionLaunchFunc();
    void tryLaunch();
    /// Opens the popup that says why not.
    bool hasRoomAndEnergy();
    void playLaunchThen(Callback launch);
    /// Gives the screen back with a message; one with `retry` stays until its OK retries.
    void failLaunch(const std::string& title, const std::string& message, Callback retry = {});
    void failAttempt(const std::string& message, const QuestStageData& stage, const std::vector<UserUnit>& squad);

    Callback getDebugMissionLaunchFunc();
    void submitDebugAttempt();
    void completeUnplayed(const QuestBattleData& battle);

    int stageId_;
    QuestAllyData ally_;
    eng::Ref<QuestSquadCarousel> carousel_;
    eng::Ref<Button> missionButton_;
    eng::Ref<TouchNode> missionTouch_;
    eng::Ref<eng::Node> confirmParticles_;
    eng::Ref<Button> debugButton_;
    eng::Ref<QuestLaunchAnimation> launchAnimation_;
    eng::Ref<Popup> energyPopup_;
    bool inMissionTutorial_ = false;
    /// From the tap that launches until the elements come back; a refresh would bring the squad back into view.
    bool launching_ = false;
};
