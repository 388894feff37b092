#pragma once

#include "frame/menu/MenuScene.h"

class Button;

/// Shows the unit that leaves a squad's slot above the one that comes in, and sends the change.
class UnitSwapConfirmation : public MenuScene {
public:
    /// `currentUserUnitId` is below 1 for an empty slot.
    static UnitSwapConfirmation* create(int currentUserUnitId, int newUserUnitId, int order, int slot);
    static eng::Scene* createScene(int currentUserUnitId, int newUserUnitId, int order, int slot);

    UnitSwapConfirmation(int currentUserUnitId, int newUserUnitId, int order, int slot);
    bool init();
    void onEnter() override;

private:
    /// Gives the bottom edge of the lower unit.
    float addUnits();
    void addButtons(float top);
    void submitSwap();
    void onSwapAnswered(const ManagerRequest::Status& status);
    void checkTutorialStatus();
    void activateTutorial();

    int currentUserUnitId_;
    int newUserUnitId_;
    int squadOrder_;
    int slot_;
    bool inTutorial_ = false;
    eng::Ref<Button> okButton_;
};
