// The title screen, and the spine of start-up: log-in (Start.cpp), master and player data (StartLoading.cpp), asset
// packages (StartAssets.cpp), and the way into the game (StartLeaving.cpp). A failure retries only its own step.
#pragma once

#include "data/tutorial/TutorialStep.h"
#include "frame/menu/MenuScene.h"
#include "net/ManagerRequest.h"

#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace mf {
class AssetsManager;
enum class AssetsError;
} // namespace mf

class Bar;
struct QuestBattleData;
struct UpdateInfo;
struct UserUnit;

class Start : public MenuScene {
public:
    /// With `playIntro` it only hands over to the intro movie; with `startAtOnce` it waits for no tap.
    static eng::Scene* createScene(bool playIntro, bool startAtOnce);
    static Start* create(bool playIntro, bool startAtOnce);
    Start(bool playIntro, bool startAtOnce) : playIntro_(playIntro), startAtOnce_(startAtOnce) {}
    bool init();

    void onEnter() override;
    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }

private:
    enum class Fetch { Pending, Succeeded, Failed };

    /// What the download reports have shown so far.
    struct DownloadProgress {
        bool firstReport = true;
        int flavorIndex = 0;
        /// How many packages arrive between two changes of the flavour text.
        int challengeThreshold = 0;
        int downloaded = -1;
        int changes = 0;
    };

    static constexpr int kFlavorTextCount = 25;

    // Start.cpp
    void showSplash(const std::string& restoreId);
    void onSplashTapped();
    void authenticate();
    void onLogIn(const UpdateInfo& update, const ManagerRequest::Status& status);
    void reconnectToStaging();
    void createPopup(const std::string& updateUrl, const std::string& message);

    // StartLoading.cpp
    void loadMasterData();
    void onMasterDataLoaded(const ManagerRequest::Status& status, std::clock_t requestStart);
    void loadUserData();
    void initFetchStatus();
    bool fetchSucceeded(int id) const;
    void updateFetchStatus(int id, const ManagerRequest::Status& status);
    void resetFailureStatus();
    bool didAllFinish() const;
    bool didAllSucceed() const;
    void checkAllUserDataLoaded();
    void advanceProgress(int rangeStart, int done, int count);
    void showStartSceneLoading(bool show, float value = 0);
    void setLoadingProgression(int percent, float duration);
    void setupFlovorTexts();
    void showFlavorText(int index);
    void showNextFlavorText(int& index);

    // StartAssets.cpp
    void loadAssets();
    void onAssetError(mf::AssetsError error);
    void onAssetsUpToDate();
    void onAssetProgress(int downloaded, int total);
    void beginDownloadProgress(int total);
    void onAssetsDownloaded();
    void restoreAssets();

    // StartLeaving.cpp
    void checkTutorialStatus();
    void finishStartUp();
    void navigateToNextScene();
    void showContinueDialog(int stageId);
    void resumeMission(int stageId);
    void enterTutorialMission();
    void loadTutorialBattle(int stageId);
    void startTutorialBattle(int stageId, const QuestBattleData& battle);
    static std::vector<UserUnit> setupSquadForTutorialMission();

    const bool playIntro_;
    const bool startAtOnce_;
    bool tapped_ = false;
    /// `None` outside the forced tutorial.
    ForcedTutorialId tutorialStep_ = ForcedTutorialId::None;

    eng::Ref<eng::Node> splash_;
    eng::Ref<eng::Node> tapSprite_;
    /// These four exist only while the progress is shown.
    eng::Ref<eng::Node> loadingPanel_;
    eng::Ref<Bar> loadingBar_;
    eng::Ref<GameLabel> flavorLabel_;
    eng::Ref<GameLabel> percentLabel_;
    int currentPercent_ = 0;
    bool soundPreloadPending_ = true;
    std::vector<std::string> flavorTexts_;
    int flavorIndex_ = 0;

    std::map<int, Fetch> fetches_;
    ManagerRequest::Status lastFailure_;
    /// When the loading of data began, and later that of the assets.
    std::clock_t stepStart_ = 0;
    eng::Ref<mf::AssetsManager> assetUpdater_;
    DownloadProgress download_;
};
