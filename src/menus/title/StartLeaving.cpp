// Where the title leads once everything is loaded: a saved battle, the forced tutorial's next stop, or the home hub.
#include "menus/title/Start.h"

#include "battle/Quest.h"
#include "battle/model/SavedBattle.h"
#include "data/quest/QuestManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"
#include "menus/home/Home.h"
#include "quest/select/QuestMapSelect.h"

using namespace eng;
using ManagerRequest::Status;

namespace {

/// Long enough to see the bar full.
constexpr float kLeaveDelay = 0.75f;
constexpr float kResumeLoadingDelay = 1;
// Counted from the tap, like the delay above, so the loading display is up for half a second
// before the mission is built.
constexpr float kResumeDelay = 1.5f;
constexpr int kNoHost = -1;
constexpr int kNoMap = -1;

void goHome()
{
    director().replaceScene(Home::createScene());
}

/// What the map screens would have stored on the way to this mission, and the result screens go by.
void storeTutorialMissionChoices(int mapId)
{
    // The flag below asks for the loot chance tutorial only as long as the player has not
    // completed it.
    const bool lootChanceSeen = tutorialManager().isTriggeredTutorialCompleted(TriggeredTutorialId::LootChance);
    KeyValueStore::instance().setAll({
        {QuestManager::QUEST_CURRENT_GRINDING_PLANET, mapId},
        {QuestManager::QUEST_VIEW_PREFERENCE, QuestManager::QUEST_VIEW_PREFERENCE_PLANET},
        {QuestManager::QUEST_CURRENT_MODE, QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO},
        {QuestManager::QUEST_CURRENT_ROOM, QuestManager::QUEST_CURRENT_ROOM_PUBLUC},
        {QuestManager::QUEST_FLAG_GO_TO_MAP_ON_RETURN, true},
        {QuestManager::QUEST_FLAG_TRIGGER_LOOT_CHANCE_TUTORIAL, !lootChanceSeen},
    });
}

} // namespace

// Leaves None when no step is next. The loop does not stop at a match, so if several steps
// answered yes, the last in the list would count.
void Start::checkTutorialStatus()
{
    using enum ForcedTutorialId;
    tutorialStep_ = None;
    for (const ForcedTutorialId step : {Battle, Enhancement, Morph, Summon, Squad, Mission})
        if (tutorialManager().isNextStep(step))
            tutorialStep_ = step;
}

void Start::finishStartUp()
{
    // The saved stage is read now, when the call is made, and not after the delay. During the
    // forced tutorial a saved battle is passed over, and the tutorial step decides.
    after(kLeaveDelay, [this, savedStage = SavedBattle::stageId()] {
        if (savedStage == SavedBattle::NONE || tutorialStep_ != ForcedTutorialId::None)
            navigateToNextScene();
        else
            showContinueDialog(savedStage);
    });
}

// Each step resumes on the screen where the one before it ended, from which the player is guided on.
void Start::navigateToNextScene()
{
    // Morph, Summon, Squad and Mission have no case of their own and are left to the tutorial
    // manager. None means that the forced tutorial has nothing to resume, so the player goes home.
    switch (tutorialStep_) {
    case ForcedTutorialId::Battle:
        return enterTutorialMission();
    case ForcedTutorialId::Enhancement:
        return director().replaceScene(QuestMapSelect::createScene(QuestMode::Solo, RoomType::Public));
    case ForcedTutorialId::None:
        return goHome();
    default:
        return tutorialManager().goToNextTutorialStep();
    }
}

void Start::showContinueDialog(int stageId)
{
    auto* dialog = Dialog::create();
    auto* quit = textButton(ButtonType::Cancel, "QUIT");
    // Quitting drops the saved battle before leaving, so the next start does not offer it again.
    onTap(quit, [dialog] {
        dialog->close();
        SavedBattle::clear();
        goHome();
    });

    auto* resume = textButton(ButtonType::Normal, "RESUME");
    // The lambda copies the button and dialog pointers and the stage id, because it runs after
    // this method has returned.
    onTap(resume, [=, this] {
        // The dialog takes a moment to shrink, and a second answer must not follow the first.
        quit->setEnableTouch(false);
        resume->setEnableTouch(false);
        dialog->close();
        // Set before resumeMission() builds the battle, which takes the flag back if that fails.
        KeyValueStore::instance().setBool(QuestManager::QUEST_START_FROM_RESUME, true);
        after(kResumeLoadingDelay, [this] { showLoading(true, true); });
        after(kResumeDelay, [this, stageId] { resumeMission(stageId); });
    });

    dialog->setMessage("RESUME MISSION?", "Would you like to resume the Mission already in progress? If you quit the "
                                          "Mission, no rewards will be earned and your progress will be lost.");
    dialog->setButtons({quit, resume});
    dialog->setDialogSize(Dialog::kMessageSize);
    addChild(dialog, kPopupZ);
    dialog->open();
}

// Builds the battle from the stage id alone. When no scene comes back, the saved battle is
// discarded, since otherwise each start would offer the same failing resume, and the player is
// sent home after a message.
void Start::resumeMission(int stageId)
{
    if (Scene* battle = Quest::createScene(stageId))
        return director().replaceScene(battle);

    SavedBattle::clear();
    KeyValueStore::instance().setBool(QuestManager::QUEST_START_FROM_RESUME, false);
    // The third argument keeps the backing, as in startTutorialBattle(), because a popup follows
    // at once.
    showLoading(false, false, true);
    showPopup(Util::LS("Error"), Util::LS("resume_failed"), goHome);
}

// First of three steps: post the attempt, fetch the battle in loadTutorialBattle(), then open it
// in startTutorialBattle(). A failure in any of them offers a retry from here, so the choices are
// stored and the attempt is posted again.
void Start::enterTutorialMission()
{
    showLoading(true);
    const QuestStageData stage = questManager().getQuestStageById(TutorialManager::tutorialQuestStageId);
    storeTutorialMissionChoices(stage.mapId);

    // Only the stage id is copied into the callback, as the stage itself is a local that is gone
    // by the time the answer comes.
    const auto onAttempt = [this, stageId = stage.stageId](const Status& status) {
        if (!status.ok())
            return showFailure(status, [this] { enterTutorialMission(); });
        loadTutorialBattle(stageId);
    };
    questManager().postQuestAttempt(stage.stageId, QuestMode::Solo, whileAlive(this, onAttempt));
}

void Start::loadTutorialBattle(int stageId)
{
    const auto onBattle = [this, stageId](const ManagerRequest::Data<QuestBattleData>& battle) {
        // The retry goes back to the attempt and does not just repeat this request.
        if (!battle.status.ok())
            return showFailure(battle.status, [this] { enterTutorialMission(); });
        startTutorialBattle(stageId, battle.value);
    };
    questManager().getQuestBattleByStageId(stageId, {}, whileAlive(this, onBattle));
}

void Start::startTutorialBattle(int stageId, const QuestBattleData& battle)
{
    KeyValueStore::instance().setString(QuestManager::QUEST_CURRENT_MODE, QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO);
    QuestManager::saveLastActiveMapId(kNoMap);

    Scene* scene = Quest::createScene(stageId, battle, setupSquadForTutorialMission(), false, kNoHost);
    // The loading display goes in both cases, but its backing stays when there is no scene, for
    // the error that is shown next.
    showLoading(false, false, /*keepBacking=*/!scene);
    // Unlike the other ways out of the title, this one pushes the new scene instead of replacing
    // the current one.
    if (scene)
        return director().pushScene(scene);

    Util::log("Error: couldn't fetch quest data.", false);
    showServerError(Util::LS("server_error"), [this] { enterTutorialMission(); });
}

// Takes the units of the first squad and adds the tutorial's helper as the last member. Ids of 0
// or less are skipped: a squad of 12, 0 and 7 gives a party of three, namely 12, 7 and the helper.
std::vector<UserUnit> Start::setupSquadForTutorialMission()
{
    std::vector<UserUnit> party;
    const Squad squad = unitManager().getSquadByOrder(0);
    for (const int userUnitId : squad.userUnitIds)
        if (userUnitId > 0)
            party.push_back(unitManager().getUserUnitById(userUnitId));
    party.push_back(unitManager().getDummyUserUnitByUnitId(TutorialManager::tutorialQuestHelperUnitId));
    return party;
}
