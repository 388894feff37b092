// From the tap on the launch button to the battle: the checks, the transition and the two requests.
#include "battle/Quest.h"
#include "data/quest/QuestManager.h"
#include "data/tracking/TrackingManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "quest/EnergyCheck.h"
#include "quest/launch/QuestLaunchAnimation.h"
#include "quest/launch/QuestSquadSelect.h"
#include "units/widgets/InventoryMaxPopup.h"

using namespace eng;

namespace {

constexpr float kTransitionDelay = 0.5f;
constexpr float kFadeBackDelay = 0.5f;
constexpr int kNoHost = -1;

} // namespace

// The callback captures this scene, so it must not be called once the scene is gone. The sound
// comes after tryLaunch() and plays whatever the checks decide.
BaseScene::Callback QuestSquadSelect::getMissionLaunchFunc()
{
    return [this] {
        tryLaunch();
        playSound(Sfx::ButtonPositive);
    };
}

// All checks run before input is blocked or the scene is cleared, so a refused launch needs no
// undoing. The guidance ends on the tap even when a check then refuses.
void QuestSquadSelect::tryLaunch()
{
    if (inMissionTutorial_)
        endGuidance();
    if (!hasRoomAndEnergy())
        return;
    if (!isSquadFull())
        return showPopup("NOT ENOIUGH UNITS", kFullSquadRequired);
    // Stage and squad are copied at the tap, because the requests go out only after the animation
    // and must use the choice made here.
    playLaunchThen([this, stage = questManager().getQuestStageById(stageId_), squad = getMissionSquad()] {
        submitQuestAttempt(stage, squad);
    });
}

bool QuestSquadSelect::hasRoomAndEnergy()
{
    // Each half opens its own popup and stops the launch when it does. A full inventory ends the
    // test early, so the energy offer never comes on top of the inventory popup.
    return !InventoryMaxPopup::create()->openIfFull(this) && !offerRefillIfShort(this, energyPopup_, getCost());
}

void QuestSquadSelect::playLaunchThen(Callback launch)
{
    launching_ = true;
    // failLaunch() lifts this block when an attempt fails.
    blockEvent(true);
    cleanUpScene();
    after(kTransitionDelay, [this, launch = std::move(launch)] {
        blockEvent(true);
        launchAnimation_->playAnimation(launch);
    });
}

// Two requests run in a row: onAttempt asks for the battle data only once the attempt is accepted,
// and onBattle then enters the quest. The callbacks hold copies of stage and squad because the
// references may be gone when an answer arrives.
void QuestSquadSelect::submitQuestAttempt(const QuestStageData& stage, const std::vector<UserUnit>& squad)
{
    const auto onBattle = [this, stage, squad](const ManagerRequest::Data<QuestBattleData>& battle) {
        if (battle.status.ok())
            enterQuest(stage, squad, battle);
        else
            failAttempt(battle.status.message, stage, squad);
    };
    const auto onAttempt = [this, stage, squad, onBattle](const ManagerRequest::Status& status) {
        if (!status.ok())
            return failAttempt(status.message, stage, squad);
        // The attempt is what completes the tutorial's last step.
        if (tutorialManager().getCurrentForcedTutorialStepData().completedStep == ForcedTutorialId::Mission)
            trackingManager().trackTutorialStep(ForcedTutorialId::Mission);
        questManager().getQuestBattleByStageId(stage.stageId, {}, whileAlive(this, onBattle));
    };
    // One loading display spans both requests, until enterQuest() or failLaunch() takes it down.
    showLoading(true, true);
    questManager().postQuestAttempt(stage.stageId, QuestMode::Solo, whileAlive(this, onAttempt));
}

void QuestSquadSelect::failAttempt(const std::string& message, const QuestStageData& stage,
                                   const std::vector<UserUnit>& squad)
{
    // In the tutorial the attempt is the only way on.
    Callback retry;
    // The retry goes straight back to the requests, without the checks or the animation. Outside
    // the tutorial it stays empty, and failLaunch() then shows a plain popup.
    if (inMissionTutorial_)
        retry = [this, stage, squad] { submitQuestAttempt(stage, squad); };
    failLaunch(Util::LS("SERVER ERROR"), message, std::move(retry));
}

void QuestSquadSelect::failLaunch(const std::string& title, const std::string& message, Callback retry)
{
    blockEvent(false);
    showLoading(false, true, true);
    after(kFadeBackDelay, [this] { fadeBackElements(); });
    if (retry)
        showRetryPopup(title, message, std::move(retry));
    else
        showPopup(title, message);
}

void QuestSquadSelect::enterQuest(const QuestStageData& stage, const std::vector<UserUnit>& squad,
                                  const ManagerRequest::Data<QuestBattleData>& battle)
{
    auto& store = KeyValueStore::instance();
    // Both values are stored before the battle scene is created, so they are in place from its
    // start. The flag is true until the loot chance tutorial has been completed.
    store.setString(QuestManager::QUEST_CURRENT_MODE, QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO);
    store.setBool(QuestManager::QUEST_FLAG_TRIGGER_LOOT_CHANCE_TUTORIAL,
                  !tutorialManager().isTriggeredTutorialCompleted(TriggeredTutorialId::LootChance));

    Scene* scene = Quest::createScene(stage.stageId, battle.value, squad, false, kNoHost);
    // Without a scene the launch ends like a refused request, with the loading display still up
    // for failLaunch() to remove.
    if (!scene) {
        Util::log("Error: couldn't fetch quest data.", false);
        return failAttempt(Util::LS("server_error"), stage, squad);
    }
    showLoading(false, true);
    director().pushScene(scene);
}
