#pragma once

#include "data/unit/UserUnit.h"
#include "frame/menu/MenuScene.h"
#include "frame/widgets/ScrollView.h"
#include "units/widgets/UnitSprite.h"

#include <string>
#include <vector>

class Button;
class TouchNode;
class UnitFilterPopup;
class UnitsListLayer;

/// The list of the player's units, sorted and filtered, and the base of every screen that picks units from it. The
/// list is built anew on every entry; subclasses decide badges and handlers in `setUnitState`.
class Inventory : public MenuScene, public uix::ScrollViewDelegate {
public:
    /// A cell of the grid with what it shows. It is good until the list is built again.
    struct Cell {
        int index;
        TouchNode* node;
        UnitSprite* icon;
        const UserUnit& unit;
    };

    static Inventory* create();
    static eng::Scene* createScene();
    bool init();

    Screen getScreenId() const override { return Screen::Inventory; }
    void onEnter() override;
    /// Has the server clear the new flags of the units that were listed.
    void onExit() override;

    void fadeInElements() override;
    void fadeOutElements() override;
    void fadeBackElements() override { fadeInElements(); }
    void fadePopElements() override { fadeOutElements(); }

    void scrollViewDidScroll(uix::ScrollView* view) override;

    /// In grid order.
    std::vector<Cell> cells() const;
    UnitsListLayer* getGrid() const { return grid_; }

protected:
    virtual void showUnitsCount(int count, int capacity);
    virtual void setUnitState();
    virtual void refreshData();
    /// May change `units_`: before the filter and after the sorting.
    virtual void preFilteredAction() {}
    virtual void postFilteredAction() {}
    virtual float getPaddingBottom() { return 40; }
    virtual std::string getSubHeaderStr();
    /// Runs when the filter popup closes.
    virtual void sortUnitList();

    bool initWithBackButton(bool withBackButton);
    /// Puts a text in the sub-header, shrunk to fit between its buttons.
    void showTitle(const std::string& title);
    void setupFilter();
    void refreshFilterButton();

    /// Adds a badge that `clearBadges` will remove.
    eng::Sprite* addBadge(const Cell& cell, UnitSprite::Badge badge);
    /// The `COUNTERS` badge with a number on it.
    void addCounterBadge(const Cell& cell, int number);
    /// Adds `LOCKED`, `NEW` and `IN_USE` where they apply. A squad member is taken out of `inUse` and gives true.
    bool addStatusBadges(const Cell& cell, std::vector<int>& inUse);
    /// Takes one occurrence of the unit out of a list from `getUserUnitsInUse`, and tells whether there was one.
    static bool takeFromInUse(std::vector<int>& inUse, const UserUnit& unit);
    void clearBadges();

    /// Has a long press, and a tap unless `keepTap`, open the unit's detail.
    void bindDetail(TouchNode* cell, int userUnitId, bool keepTap);
    /// Plays the button sound, slides the list out and then pushes the unit's detail.
    void openDetail(int userUnitId);

    eng::Ref<UnitsListLayer> grid_;
    eng::Ref<Button> sortButton_;
    eng::Ref<UnitFilterPopup> filterPopup_;
    eng::Ref<eng::Node> unitsCount_;
    /// What the grid shows, in its order.
    std::vector<UserUnit> units_;

private:
    eng::Ref<GameLabel> sortKeyLabel_;
    std::vector<eng::Ref<eng::Sprite>> badges_;
};
