// Takes another player's invite code and redeems it. The bonus arrives in the gift box.
#pragma once

#include "menus/social/friends/CodeEntryScene.h"

class RedeemInvite : public CodeEntryScene {
public:
    static eng::Scene* createScene();
    static RedeemInvite* create();
    bool init();

private:
    Popup* createInputPopup() override;
    void submit(const std::string& code) override;
};
