// From the host's start button to the battle, and the ways in which a room ends before that.

#include "coop/QuestMultiRoom.h"

#include "coop/LaunchPopup.h"
#include "coop/QuestMultiSquad.h"
#include "data/coop/LobbyManager.h"
#include "data/quest/QuestManager.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/Navigation.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "quest/QuestUtil.h"
#include "quest/launch/QuestLaunchAnimation.h"

#include <utility>

using namespace eng;
using ManagerRequest::Status;

namespace {

constexpr int kLaunchAnimationZ = -3;
constexpr float kLaunchAnimationDelay = 0.5f;
constexpr int kCountDownFontSize = 14;

/// Codes 1 and 2 both stand for a request that never reached the server.
bool isConnectionFailure(const Status& status)
{
    return status.code >= Status::NoAnswer && status.code < Status::Failed;
}

} // namespace

// The start and the countdown

Button* QuestMultiRoom::createMissionButton()
{
    Button* button =
        QuestUtil::createMissionButton(QuestUtil::getStageCost(questManager().getQuestStageById(room_.stageId)));
    onTap(button, [this] { closeLobby(); });
    return button;
}

void QuestMultiRoom::closeLobby()
{
    // The list holds one unit for each player, the host included, so a size of 1 means that the
    // host is alone.
    if (room_.userUnits.size() <= 1)
        return showNotEnoughPlayers();
    // The flag stays set, so the lobby is asked to close only once however often the button is
    // tapped.
    if (std::exchange(lobbyClosing_, true))
        return;
    blockEvent(true, true);
    LobbyManager::getInstance()->postCloseLobby(room_.roomId,
                                                whileAlive(this, [this](const auto&) { onLobbyClosed(); }));
}

void QuestMultiRoom::onLobbyClosed()
{
    // Counted again because guests can leave while the request is under way. If an ending has
    // begun meanwhile, its own popup speaks for it and this one stays away.
    if (room_.userUnits.size() > 1)
        startMissionCountDown();
    else if (!endings_.hasBegun())
        showNotEnoughPlayers([this] { slideBackAndPop(); });
}

void QuestMultiRoom::showNotEnoughPlayers(Callback onOk)
{
    showPopup("NOT ENOUGH PLAYER", "Need more players to proceed.", std::move(onOk));
}

void QuestMultiRoom::setupCountDownLabel()
{
    const auto [node, label] = QuestUtil::createMissionCountDownNode(LaunchPopup::kSeconds, kCountDownFontSize);
    countDownNode_ = fluidLayer->add(node, Anchor::Middle, statusPosition());
    countDownNode_->setVisible(false);
    countDownLabel_ = label;
}

void QuestMultiRoom::startMissionCountDown()
{
    // The exchange is reached only when no ending has begun, so a refused start does not mark the
    // countdown as started.
    if (endings_.hasBegun() || std::exchange(countDownStarted_, true))
        return;
    // This also hides the countdown node, so it must come before the node is shown.
    clearStatusText();
    countDownNode_->setVisible(true);
    // Each tick uses loadingPopup_, which the next call creates before the first tick is due.
    schedule(LaunchPopup::kTick, 1, [this](float dt) { updateCountDown(dt); });
    showQuestLoadingPopup();
    if (leavePopup)
        leavePopup->close();
    updateStatusText("");

    // Guests run this same method, but only the host's client passes the start on.
    if (isHost())
        socket_.sendStart();
    // The picker shows a countdown of its own while it covers the room, and posts the attempt
    // through the room when that runs out.
    if (squadPicker_)
        squadPicker_->startMissionCountDown();
}

void QuestMultiRoom::showQuestLoadingPopup()
{
    loadingPopup_ = LaunchPopup::create();
    openPopup(loadingPopup_);
}

void QuestMultiRoom::updateCountDown(float)
{
    // The popup keeps the count and the label copies it. An answer of 1 only updates the label; an
    // answer of 0 goes on to start the quest.
    const int seconds = loadingPopup_->countDown();
    countDownLabel_->setString(std::to_string(seconds));
    if (seconds > 0)
        return;
    // The tick must stop first, or the next one would start the quest a second time.
    stopCountDown();
    startQuest();
}

void QuestMultiRoom::stopCountDown()
{
    // countDownStarted_ is left set, so a countdown that was called off cannot begin again in this
    // room. Calling this with no countdown running does no harm, as the popup and the picker are
    // checked for null.
    unschedule(LaunchPopup::kTick);
    countDownNode_->setVisible(false);
    if (loadingPopup_)
        loadingPopup_->close();
    if (squadPicker_)
        squadPicker_->stopCountDown();
}

// The launch

void QuestMultiRoom::setupLaunchAnimation()
{
    // fadeBackElements comes here again, so an earlier animation is taken off the screen before
    // its successor is added.
    if (launchAnimation_)
        launchAnimation_->removeFromParent();
    launchAnimation_ = QuestLaunchAnimation::create(room_.stageId, QuestMode::Multi);
    launchAnimation_->setContentSize(getContentSize());
    launchAnimation_->setupAnimation();
    addChild(launchAnimation_, kLaunchAnimationZ);
}

void QuestMultiRoom::startQuest()
{
    // From here on the back button must not take the player out of the room.
    onHarwWareBackButtonPressed = [] {};
    addBackupUserUnits();
    // Set before the content is cleared away: it keeps updateUserUnitWindow from building a fresh
    // window during the launch, and onExit from leaving the room.
    launchStarted_ = true;
    blockEvent(true, true);
    cleanUpScene();
    after(kLaunchAnimationDelay, [this] { launchAnimation_->playAnimation([this] { attemptQuest(); }); });
}

void QuestMultiRoom::addBackupUserUnits()
{
    const auto& backups = room_.backupUserUnits;
    // The number of players is fixed before the loop because push_back changes the size. With 2
    // players and 3 backups, i = 0 and 1 add the first two, and 2 + 2 = 4 ends the loop. With 2
    // players and 1 backup the second pass adds nothing and the party stays at 3.
    for (std::size_t i = 0, players = room_.userUnits.size(); players + i < kSeats; ++i) {
        log(format("--------- adding backup_unit: %zu backup_user_units: %zu", i, backups.size()));
        if (i < backups.size())
            room_.userUnits.push_back(backups[i]);
    }
    // Says that the backups have been added, even if there were too few for four units.
    partyFilled_ = true;
}

void QuestMultiRoom::writeQuestMode() const
{
    KeyValueStore::instance().setString(QuestManager::QUEST_CURRENT_MODE,
                                        isHost() ? QuestManager::QUEST_CURRENT_MODE_QUEST_MULTI_HOST
                                                 : QuestManager::QUEST_CURRENT_MODE_QUEST_MULTI_NON_HOST);
}

void QuestMultiRoom::attemptQuest()
{
    // An ending can begin while the launch animation plays.
    if (endings_.hasBegun())
        return;
    showLoading(true, true, false);
    writeQuestMode();
    // After a good answer the host goes on to fetch the battle. A guest does nothing more here and
    // waits for the host's transition.
    postAttempt([this](const Status& status) {
        if (!status.ok())
            showLaunchFailure(status);
        else if (isHost())
            sendBattleData();
    });
}

void QuestMultiRoom::postAttempt(ManagerRequest::StatusCallback callback)
{
    // The launch animation, the squad picker and enterBattle can each ask for the attempt. The
    // first one posts it; the callback of a later one is dropped without being called.
    if (std::exchange(attemptPosted_, true))
        return;
    const auto onAnswer = whileAlive(this, [this, callback = std::move(callback)](const Status& status) {
        // An answer that comes after the room was left or an ending began is ignored. enterBattle
        // sets left_ first, so a pending failure cannot raise a popup over the battle.
        if (!left_ && !endings_.hasBegun())
            callback(status);
    });
    if (isHost())
        questManager().postQuestAttempt(room_.stageId, QuestMode::Multi, onAnswer);
    else
        questManager().postQuestAttemptWithoutStamina(room_.stageId, room_.hostUid, onAnswer);
}

void QuestMultiRoom::sendBattleData()
{
    // The backups are already in the list by now, so they get their uids sent like the players.
    std::vector<int> uids;
    for (const UserUnit& unit : room_.userUnits)
        uids.push_back(unit.uid);
    const auto onAnswer = [this](const ManagerRequest::Data<QuestBattleData>& answer) {
        if (answer.status.ok())
            socket_.sendTransition(room_.stageId, answer.value, room_.userUnits);
        else
            showLaunchFailure(answer.status);
    };
    questManager().getQuestBattleByStageId(room_.stageId, uids, whileAlive(this, onAnswer));
}

void QuestMultiRoom::showLaunchFailure(const Status& status)
{
    // The guests wait for the host's battle data for as long as the host is in the room.
    if (isHost())
        leaveRoom();
    if (isConnectionFailure(status))
        return showDisconnect();
    if (!isRunning() || endings_.hasBegun())
        return;
    showLoading(false, false, true);
    // For a guest this tap is what leaves the room. The host has left above, and the second call
    // does nothing.
    showPopup("QUEST ATTEMPT FAILED", status.message, [this] {
        leaveRoom();
        after(kSlideTime, [] { resetSceneStack(routes().title(false, false)); });
    });
}

void QuestMultiRoom::enterBattle(Scene* battle)
{
    // Both flags must be set before the stack is reset, since that takes this screen away and
    // onExit and the destructor would otherwise leave the room.
    launchStarted_ = left_ = true;
    writeQuestMode();
    // Posts the attempt for a client whose countdown or animation had not got that far; for the
    // others it does nothing.
    postAttempt([](const Status&) {});
    resetSceneStack(battle);
}

// The endings

void QuestMultiRoom::showHostLeavePopup()
{
    endings_.announce(RoomEndings::Kind::HostLeft, Util::LS("HOST LEFT"), Util::LS("Host has left the game."),
                      Util::LS("OK"));
}

void QuestMultiRoom::showLobbyClosedPopup()
{
    // Launching closes the lobby as a matter of course, so once the countdown runs this news is no
    // ending.
    if (!countDownStarted_)
        endings_.announce(RoomEndings::Kind::LobbyClosed, Util::LS("LOBBY CLOSED"),
                          Util::LS("Lobby has been already closed."), Util::LS("OK"));
}

void QuestMultiRoom::showDisconnect()
{
    endings_.announce(
        RoomEndings::Kind::Disconnected, "COOPERATIVE MISSION TERMINATED",
        "Due to inactivity or loss of network connection, you have been removed from the Cooperative Mission.",
        "CONTINUE");
}

void QuestMultiRoom::showConnectionError(const std::string& message)
{
    endings_.show(RoomEndings::Kind::ConnectionError, Util::LS("CONNECTION ERROR"), message, Util::LS("CONTINUE"));
}
