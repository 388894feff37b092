// The switches of the three local notifications. Each touch is stored at once.
#pragma once

#include "frame/menu/MenuScene.h"

class NotificationSettingScene : public MenuScene {
public:
    static eng::Scene* createScene();
    static NotificationSettingScene* create();
    bool init();

private:
    void createNotificationView();
};
