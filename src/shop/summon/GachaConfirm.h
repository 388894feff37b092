#pragma once

#include "data/shop/GachaItemData.h"
#include "frame/menu/MenuScene.h"

class GachaConfirmPopup;

/// The screen that hosts the confirmation of one summon. For summoning points it offers the largest summon of the
/// group that the balance and the inventory allow.
class GachaConfirm : public MenuScene {
public:
    static GachaConfirm* create(int wid, int gachaItemId);
    static eng::Scene* createScene(int wid, int gachaItemId);
    bool init(int wid, int gachaItemId);

    void onEnter() override;
    void refreshScene() override;

private:
    void checkTutorialStatus();
    void setupScene();
    void setupPopup(GachaItemData item);
    void refreshData();

    int wid_ = 0;
    int gachaItemId_ = 0;
    eng::Ref<GachaConfirmPopup> popup_;
    bool firstEntry_ = true;
    bool inTutorial_ = false;
};
