// The footer's last tab: the shop, the contact panel, the audio and notification settings, and the help topics.
#pragma once

#include "menus/settings/ButtonListScene.h"

class GameMenuScene : public ButtonListScene {
public:
    static eng::Scene* createScene();
    static GameMenuScene* create();
    bool init();

private:
    void createContactUsPopup();
    void openShop();
    void onStoreReady(const ManagerRequest::Status& status);
    void openOnMenu(Popup* popup);

    eng::Ref<Popup> contactPopup_;
    eng::Ref<Popup> copiedDialog_;
    eng::Ref<Popup> audioPopup_;
};
