// Asks for another player's friend code, and shows the player's own.
#pragma once

#include "menus/social/friends/CodeEntryScene.h"

class SearchFriend : public CodeEntryScene {
public:
    static eng::Scene* createScene();
    static SearchFriend* create();
    bool init();

    static std::string getInviteIdString();

private:
    Popup* createInputPopup() override;
    void submit(const std::string& code) override;
};
