// The screen of a co-op room, where up to four players gather until the host launches the mission. Each group of
// operations below lives in the file that it names.
#pragma once

#include "coop/QuestMenuSocketManager.h"
#include "coop/RoomEndings.h"
#include "data/coop/RoomData.h"
#include "frame/menu/MenuScene.h"
#include "net/ManagerRequest.h"

class Button;
class LaunchPopup;
class QuestLaunchAnimation;
class QuestMultiSquad;

class QuestMultiRoom : public MenuScene {
public:
    /// The number of players that a room seats, and of units in the party.
    static constexpr std::size_t kSeats = 4;

    // The screen (QuestMultiRoom.cpp)

    static QuestMultiRoom* create(const RoomData& room);
    static eng::Scene* createScene(const RoomData& room);
    QuestMultiRoom();
    ~QuestMultiRoom() override;
    bool init(const RoomData& room);

    void onEnter() override;
    void onExit() override;
    void fadeOutElements() override;
    void fadeBackElements() override;
    Callback getLeaveCleanupFunc() override;

    /// On the host's client this is the true record.
    RoomData& getRoom() { return room_; }
    void setRoom(const RoomData& room) { room_ = room; }
    bool isHost() const;
    /// The squad picker while it is showing, else null.
    void setSquadScene(QuestMultiSquad* picker);
    void leaveRoom();
    /// What the room shares with its squad picker: the sub-header with the stage, and asking before a tab leaves.
    static void setupFrame(MenuScene* screen, int stageId, bool forHost);

    // The players and the status line (QuestMultiRoomPlayers.cpp)

    void updateUserUnitWindow();
    bool isReady(int uid) const;
    /// Changes only a flag that the host has entered.
    void setReady(int uid, bool ready);

    // The launch and the endings (QuestMultiRoomLaunch.cpp)

    /// Also starts the squad picker's, if that is showing.
    void startMissionCountDown();
    bool isPartyFilled() const { return partyFilled_; }
    /// Posts this player's attempt at the stage, unless that has been done.
    void postAttempt(ManagerRequest::StatusCallback callback);
    /// Does whatever of the launch this client has missed, and replaces every screen with the battle.
    void enterBattle(eng::Scene* battle);

    void showHostLeavePopup();
    void showLobbyClosedPopup();
    void showDisconnect();
    void showConnectionError(const std::string& message);
    /// Calls the launch off, here and in the squad picker.
    void stopCountDown();

protected:
    IconButton* createBackButton() override;

private:
    // QuestMultiRoom.cpp
    void setupScene();
    void setupButtons();
    /// A room does not survive the background.
    void listenToBackground();
    void joinRoom();
    void confirmLeaving();
    void openSquadPicker();
    void openUnitDetail(const UserUnit& unit);

    // QuestMultiRoomPlayers.cpp
    eng::Node* createUserUnitWindow();
    eng::Node* createUserUnit(const UserUnit& unit, const std::string& title);
    eng::Node* createUserUnitEmpty(const UserUnit& unit);
    /// Tells the host, and returns the flag as it now is.
    bool changeOwnReady(bool ready);
    eng::Vec2 statusPosition() const;
    void updateStatusText(const std::string& text);
    void clearStatusText();
    void showPasscode();
    void updatePlayerRoomStatus(const std::string& name, const std::string& text);
    void showJoinStatus(const std::string& name);
    void showQuitStatus(const std::string& name);

    // QuestMultiRoomLaunch.cpp
    Button* createMissionButton();
    void closeLobby();
    /// Whether or not the server managed it.
    void onLobbyClosed();
    void showNotEnoughPlayers(Callback onOk = {});
    void setupCountDownLabel();
    void setupLaunchAnimation();
    void showQuestLoadingPopup();
    void updateCountDown(float dt);
    void startQuest();
    void addBackupUserUnits();
    void writeQuestMode() const;
    void attemptQuest();
    void sendBattleData();
    void showLaunchFailure(const ManagerRequest::Status& status);

    RoomData room_;
    int ownUid_;
    QuestMenuSocketManager socket_;
    RoomEndings endings_;
    eng::Weak<QuestMultiSquad> squadPicker_;
    // Not the screen's own listeners and actions, which rest while another screen covers the room.
    eng::Ref<eng::Listener> backgroundListener_;
    eng::Ref<eng::Listener> foregroundListener_;
    eng::Timer foregroundTimer_;

    eng::Ref<eng::Node> unitWindow_;
    eng::Ref<GameLabel> statusLabel_;
    eng::Ref<eng::Node> playerStatus_;
    eng::Ref<eng::Node> countDownNode_;
    eng::Ref<GameLabel> countDownLabel_;
    eng::Ref<LaunchPopup> loadingPopup_;
    eng::Ref<QuestLaunchAnimation> launchAnimation_;
    /// The host's start button, or a guest's CHANGE SQUAD.
    eng::Ref<Button> actionButton_;

    /// The connection is no longer this room's: it was closed, or the battle has it.
    bool left_ = false;
    bool lobbyClosing_ = false;
    bool countDownStarted_ = false;
    bool partyFilled_ = false;
    bool attemptPosted_ = false;
    // These tell why the screen is being covered or replaced, and are cleared on entering it.
    bool squadPickerOpened_ = false;
    bool unitDetailOpened_ = false;
    bool launchStarted_ = false;
};
