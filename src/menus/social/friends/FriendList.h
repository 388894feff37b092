// The player's friends, counted against the capacity. A row opens the friend's details, and from there the removal.
#pragma once

#include "menus/social/friends/PlayerListScene.h"

class FriendList : public PlayerListScene {
public:
    static eng::Scene* createScene();
    static FriendList* create();
    bool init();

    void onEnter() override;
    void reloadList() override;
    static std::string getFriendNumStr(int count, int capacity);

private:
    void onPlayerTapped(const FriendInfo& player) override;
    void confirmUnfriend(const FriendInfo& player);

    eng::Ref<GameLabel> countLabel_;
    eng::Weak<Popup> details_;
};
