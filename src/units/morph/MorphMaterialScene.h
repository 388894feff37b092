#pragma once

#include "frame/menu/MenuScene.h"

#include <map>

class MaterialUpgradePopup;
class MorphMaterialSprite;

/// The screen on which the player looks through the morph materials and combines them.
class MorphMaterialScene : public MenuScene {
public:
    static MorphMaterialScene* create();
    static eng::Scene* createScene();
    bool init();

    Screen getScreenId() const override { return Screen::MorphMaterial; }

private:
    void createInfoPopup();
    void createUpgradePopup();
    void createUpgradePopupWithMissionUnlock();
    void createUpgradeSuccessPopup();

    void createMaterialView();
    void fillStoneRow(eng::Node* row);
    void fillElementRow(eng::Node* row, int firstMaterial);
    void addMaterial(eng::Node* row, int material, float x);
    void reloadMaterialView();

    /// Fills the popup that suits the material, and gives it.
    Popup* setupUpgradePopup(int material);
    void setupUpgradeSucessPopup(int material);
    void combine(int material);
    void showGain(int baseMaterial);
    void unlockEvents();

    eng::Ref<Popup> infoPopup_;
    eng::Ref<MaterialUpgradePopup> upgradePopup_;
    eng::Ref<MaterialUpgradePopup> upgradePopupWithEvent_;
    eng::Ref<Popup> successPopup_;
    std::map<int, eng::Ref<MorphMaterialSprite>> icons_;
};
