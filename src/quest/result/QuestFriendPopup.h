#pragma once

#include "data/quest/QuestCompleteRewardData.h"
#include "frame/popups/Popup.h"

#include <map>
#include <string>
#include <vector>

class Button;
class Dialog;

/// The last popup of a won mission: the other players who took part, the summoning points that they earned the player,
/// and a friend request for those who are not yet friends. The request's dialogs go into the popup's parent.
class QuestFriendPopup : public Popup {
public:
    /// `users` holds one unit of each other player.
    static QuestFriendPopup* create(std::vector<UserUnit> users, std::vector<QuestAllyRewardData> allyRewards);
    bool init(std::vector<UserUnit> users, const std::vector<QuestAllyRewardData>& allyRewards);

    /// The callback does not run when the popup makes way for a friend request.
    void setOnClose(Callback callback) override;
    void open() override;

    /// A stranger's unit, for looking at the popup without playing.
    static UserUnit getDummyUserUnit();

private:
    // Building (QuestFriendPopupLayout.cpp)
    void setupPopup();
    eng::Node* createFriendContent(const std::vector<UserUnit>& users);
    eng::Node* createAllyContent(const std::vector<UserUnit>& users);
    eng::Node* createUserListContent(const std::vector<UserUnit>& users);
    eng::Node* createUserContent(const UserUnit& user);
    eng::Node* createGachaPointContent() const;
    static eng::Node* createGachaPointLabel(const std::string& text, const std::string& suffix);

    // The friend request (QuestFriendPopup.cpp)
    void startFriendRequest(const UserUnit& user, Button* button);
    void openFriendRequestConfirmPopup(const UserUnit& user);
    void sendFriendRequest(const UserUnit& user);
    /// `result` is "success", or the reason for the failure.
    void openInviteResultPopup(const UserUnit& user, const std::string& result);
    Dialog* openDialog(const std::string& title, const std::string& message);

    std::vector<UserUnit> users_;
    std::map<int, int> pointsByUid_;
    Callback ownOnClose_;
    /// The ADD FRIEND button whose request is being made.
    eng::Ref<Button> tappedButton_;
};
