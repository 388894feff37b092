#pragma once

#include "units/list/Inventory.h"

#include <string>

class Popup;

/// The list of the player's units that have a further form. A tap opens the details of the morph.
class MorphTargetSelectScene : public Inventory {
public:
    static MorphTargetSelectScene* create();
    static eng::Scene* createScene();
    bool init();

    static bool canMorph(const UserUnit& unit);

    Screen getScreenId() const override { return Screen::MorphSelectTarget; }
    void onEnter() override;

protected:
    std::string getSubHeaderStr() override;
    void preFilteredAction() override;
    void refreshData() override;
    void setUnitState() override;

private:
    void createInfoPopup();
    void checkTutorialStatus();
    void tutorialSelectTarget();
    void tutorialNavigateToWarp();

    eng::Ref<Popup> infoPopup_;
    /// Before the element filter.
    int offeredCount_ = 0;
    bool inTutorial_ = false;
    bool introducesWarp_ = false;
    eng::Ref<TouchNode> tutorialCell_;
};
