#pragma once

#include "units/list/Inventory.h"

/// The unit list on which the player picks the unit for one slot of a squad.
class UpdateSquadUnit : public Inventory {
public:
    /// `targetUserUnitId` is the unit now in the slot, or 0.
    static UpdateSquadUnit* create(int order, int slot, int targetUserUnitId);
    static eng::Scene* createScene(int order, int slot, int targetUserUnitId);
    bool init(int order, int slot, int targetUserUnitId);

    Screen getScreenId() const override { return Screen::SquadUpdate; }
    void onEnter() override;

    void setTargetSquadOrder(int order) { squadOrder_ = order; }
    void setUnitOrder(int slot) { slot_ = slot; }
    void setTargetUserUnitId(int userUnitId) { targetUserUnitId_ = userUnitId; }

protected:
    void setUnitState() override;
    std::string getSubHeaderStr() override;

private:
    void bindCurrentUnit(const Cell& cell);
    void bindCandidate(const Cell& cell);
    void checkTutorialStatus();
    void activateTutorial();

    int squadOrder_ = 0;
    int slot_ = 0;
    int targetUserUnitId_ = 0;
    bool inTutorial_ = false;
    /// The newest unit that stands in no squad, and its cell.
    UserUnit tutorialUnit_;
    eng::Ref<TouchNode> tutorialCell_;
};
