// The footer's FRIENDS tab: the ways to the search, the friends and the requests and, while an invite campaign runs,
// the sharing and redeeming of invite codes.
#pragma once

#include "menus/settings/ButtonListScene.h"

class Friend : public ButtonListScene {
public:
    static eng::Scene* createScene();
    static Friend* create();
    bool init();

    void onEnter() override;
    void fadeOutElements() override;

private:
    eng::Size rowSize() const override { return {270, 44}; }

    void setupInvite();
    void refreshInvite();
    void addInviteBanner();
    void addRedeemedLabel();
    static Callback getShareAppsFunc();
};
