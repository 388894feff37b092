// The friend requests that wait for the player's answer, one by one or all at once.
#pragma once

#include "menus/social/friends/PlayerListScene.h"

class Button;

class FriendRequest : public PlayerListScene {
public:
    static eng::Scene* createScene();
    static FriendRequest* create();
    bool init();

    void reloadList() override;

private:
    void onPlayerTapped(const FriendInfo& player) override;
    Dialog* getConfirmDialog(const FriendInfo& request);
    Dialog* getDeclineAllDialog();
    /// Sends the response unless the request or the player's capacity rules it out.
    void respond(const FriendInfo& request, const std::string& response);
    void sendRespond(const FriendInfo& request, const std::string& response);

    eng::Ref<Button> declineAllButton_;
};
