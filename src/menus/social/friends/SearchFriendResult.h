// Looks a friend code up every time it is entered, shows the player found, and sends them a friend request.
#pragma once

#include "frame/menu/MenuScene.h"

#include <string>

struct FriendInfo;

class SearchFriendResult : public MenuScene {
public:
    static eng::Scene* createScene(const std::string& key);
    static SearchFriendResult* create(const std::string& key);
    bool init(const std::string& key);

    void onEnter() override;
    void setSearchKey(const std::string& key) { key_ = key; }

private:
    void startSearch(const std::string& key);
    void showResult(const FriendInfo& player);
    void invite(const FriendInfo& player);
    void showErrorPopup(const std::string& text, bool popAfter);
    void showInvitedPopup(const FriendInfo& player);

    std::string key_;
    /// Holds the player's panel and the buttons; null until somebody is found.
    eng::Ref<eng::Node> result_;
};
