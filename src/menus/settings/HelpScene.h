// The list of help topics; each opens in a popup.
#pragma once

#include "menus/settings/ButtonListScene.h"

class HelpContentPopup;

class HelpScene : public ButtonListScene {
public:
    static eng::Scene* createScene();
    static HelpScene* create();
    bool init();

private:
    void openTopic(int index);

    eng::Ref<HelpContentPopup> topicPopup_;
};
