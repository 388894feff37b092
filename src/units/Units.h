/*
 * Declares the hub's list screen, whose row callbacks and tutorial guidance work from the same
 * three flags.
 */
#pragma once

#include "frame/menu/MenuListScene.h"

/// The units hub: one row for each of the unit screens.
class Units : public MenuListScene {
public:
    static Units* create();
    static eng::Scene* createScene();
    bool init();
    void onEnter() override;
    void fadeOutElements() override;

protected:
    int numberOfRows() override;
    eng::Node* cellForIndex(int row) override;

private:
    void addEventCallout(int row, eng::Node* node);
    void openRow(int row);

    void checkTutorialStatus();
    void tutorialNavigateToSquad();
    void tutorialNavigateToEnhancement();
    void tutorialNavigateToMorph();
    void guideToRow(int row, float pointerDrop, int pointerZ);

    // Set together by checkTutorialStatus() on each entry. While one of them is set, rows made by
    // cellForIndex() swallow their touches.
    bool inSquadTutorial_ = false;
    bool inEnhancementTutorial_ = false;
    bool inMorphTutorial_ = false;
};
