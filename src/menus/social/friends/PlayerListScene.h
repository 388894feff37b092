// What the friend list and the friend requests share: a list of other players that can be fetched anew.
#pragma once

#include "data/social/FriendInfo.h"
#include "frame/menu/MenuListScene.h"
#include "net/ManagerRequest.h"

#include <string>
#include <vector>

namespace eng {
class Value;
}

class PlayerListScene : public MenuListScene {
public:
    bool init(const std::string& title);

protected:
    int numberOfRows() override { return static_cast<int>(players_.size()); }
    eng::Node* cellForIndex(int index) override;
    virtual void onPlayerTapped(const FriendInfo& player) = 0;

    /// As large as the back button, for the subclass to place.
    IconButton* createReloadButton(bool silentLog);
    /// Shows the loading screen, and gives the callback for a request whose answer holds the new lists.
    ManagerRequest::DataCallback<eng::Value> awaitLists();

    std::vector<FriendInfo> players_;

private:
    void sync(bool silentLog);
};
