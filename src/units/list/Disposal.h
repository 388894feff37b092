#pragma once

#include "units/list/Inventory.h"

#include <vector>

/// The unit list on which the player picks units and sells them for credits.
class Disposal : public Inventory {
public:
    static Disposal* create();
    static eng::Scene* createScene();

    Screen getScreenId() const override { return Screen::Disposal; }
    int getTotalPrice() const;

protected:
    void showUnitsCount(int count, int capacity) override;
    void setUnitState() override;
    float getPaddingBottom() override { return 110; }
    std::string getSubHeaderStr() override;

private:
    void setCellState(const Cell& cell, std::vector<int>& inUse);
    void makeSelectable(const Cell& cell);
    void toggleSelection(const UserUnit& unit);

    void addInfoPanel();
    void refreshInfoPanel();

    void requestDisposal();
    void sell(const std::vector<int>& userUnitIds);
    void onSold();
    void onSaleFailed(const ManagerRequest::Status& status);
    void rebuildList();

    /// In the order of their choice. The filter may hide some of them.
    std::vector<UserUnit> selection_;
    eng::Ref<eng::Node> infoPanel_;
    eng::Ref<Button> okButton_;
    eng::Ref<Button> resetButton_;
    eng::Ref<GameLabel> totalLabel_;
    eng::Ref<eng::Sprite> creditIcon_;
};
