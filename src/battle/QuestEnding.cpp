/*
 * Closes the battle, by victory or by leaving. A win plays its text, reports loot and units to the
 * server and, once the answer is good, replaces the scene with the result; a failed report can be
 * sent again from its popup. Leaving goes through quit, which tells the other players, clears the
 * saved battle and takes the screen apart before returning to the menu. The disconnect dialog ends
 * in that same path.
 */
#include "battle/Quest.h"

#include "battle/dialogs/PauseMenu.h"
#include "battle/hud/QuestHudLayer.h"
#include "battle/model/SavedBattle.h"
#include "coop/QuestSocketManager.h"
#include "data/quest/QuestManager.h"
#include "data/tracking/TrackingManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/user/UserManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/media/Movie.h"
#include "engine/scene/Director.h"
#include "frame/SoundManager.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "quest/result/QuestResult.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr float kVictoryTime = 3;
constexpr const char* kDisconnectDialogName = "quitDialog";

/// One unit of each other player in the party.
std::vector<UserUnit> alliesIn(const std::vector<UserUnit>& party)
{
    // Keeps the first unit met for each foreign uid. With own uid 7, a party of uids 7, 3, 3, 5
    // yields one unit of 3 and one of 5.
    const int ownUid = userManager().getUserData().uid;
    std::vector<UserUnit> allies;
    for (const UserUnit& unit : party)
        if (unit.uid != ownUid && std::ranges::find(allies, unit.uid, &UserUnit::uid) == allies.end())
            allies.push_back(unit);
    return allies;
}

void returnToMenuMusicAndArt()
{
    SoundManager::getInstance()->playBgm(Bgm::Menu);
    Movie::unloadCache();
}

} // namespace

void Quest::win()
{
    // Pausing or quitting from the menu must not cut into the seconds before the report is sent.
    pauseMenu_->removeFromParent();
    hud_->getMenuButton()->setActive(false);
    SoundManager::getInstance()->stopBgm();
    playSound(Sfx::MissionVictory);
    playTextLWF(TextLWF::Victory);
    after(kVictoryTime, [this] { sendComplete(); });
}

void Quest::sendComplete()
{
    showLoading(true);
    // Adds up the items caught in minigames: item 12 caught as 2 and then 3 becomes 12 with 5. The
    // map is built anew on each call, so sending again after an error does not double the loot.
    std::map<int, int> loot;
    for (const EnemyRewardData& reward : minigameRewards_)
        loot[reward.gameItemId] += reward.quantity;
    // Takes the whole party, including units of other players.
    std::vector<int> userUnitIds;
    for (const UserUnit& unit : model_.units)
        userUnitIds.push_back(unit.userUnitId);
    const bool solo = KeyValueStore::instance().getString(QuestManager::QUEST_CURRENT_MODE) ==
                      QuestManager::QUEST_CURRENT_MODE_QUEST_SOLO;

    const auto onAnswer = [this](const ManagerRequest::Data<QuestCompleteRewardData>& answer) {
        if (answer.status.ok())
            return showResult(answer.value);
        showLoading(false, false, true);
        // Closing the popup starts the whole report again; the battle stays on screen until an
        // answer succeeds.
        showPopup("Server Error", answer.status.message, [this] { sendComplete(); });
    };
    questManager().postQuestComplete(stageId_, solo ? QuestMode::Solo : QuestMode::Multi, loot, model_.state.parTurns,
                                     userUnitIds, whileAlive(this, onAnswer));
}

void Quest::showResult(const QuestCompleteRewardData& rewards)
{
    if (tutorialManager().isNextStep(ForcedTutorialId::Battle))
        trackingManager().trackTutorialStep(ForcedTutorialId::Battle);
    trackEnd(TrackQuestStatus::Won);
    showLoading(false);

    // Built while this battle still exists, since it takes the stage and the allies from it.
    Scene* result = QuestResult::createScene(stageId_, rewards.completeRewards, rewards.speedClearRewards,
                                             rewards.lootUnits, rewards.initialCompleteRewards, rewards.allRewards,
                                             rewards.allyRewards, alliesIn(model_.units));
    returnToMenuMusicAndArt();
    director().replaceScene(result);
}

void Quest::quitAs(TrackQuestStatus status)
{
    // Tracked first, because quit dismantles the battle.
    trackEnd(status);
    quit();
}

void Quest::quit()
{
    // Sent before anything is torn down, so the others learn of the departure.
    if (isMultiplayer())
        synchroniser_->sendLeave();
    SavedBattle::clear();

    // Input, children, actions and the frame update all stop here, so none of them drives the
    // battle while the scene is being left.
    removeAllListeners();
    removeAllChildren();
    stopAllActions();
    unscheduleUpdate();

    // A super power or a solo loss may have lowered the music, with its own timed restore still to
    // come.
    restoreMusic();
    returnToMenuMusicAndArt();
    QuestUtil::returnFromQuest();
}

void Quest::showDisconnect()
{
    // Removing an earlier dialog of this name keeps repeated disconnects from stacking up.
    removeChildByName(kDisconnectDialogName);
    auto* dialog = Dialog::create();
    dialog->setName(kDisconnectDialogName);
    dialog->setMessage("COOPERATIVE MISSION TERMINATED",
                       "Due to inactivity or loss of network connection, you have been removed from the Cooperative "
                       "Mission.");

    auto* leave = textButton(ButtonType::Normal, "CONTINUE");
    onTap(leave, [this, dialog, leave] {
        // A second tap during the one-second wait would otherwise queue a second exit.
        leave->setActive(false);
        dialog->close();
        after(1, [this] { quitAs(TrackQuestStatus::Quit); });
    });
    dialog->setButtons({leave});
    addChild(dialog, kPopupZ);
    dialog->open();
}
