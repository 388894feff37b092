#pragma once

#include "data/unit/UnitInfo.h"
#include "data/unit/UserUnit.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"

#include <string>

/// What stands left of a stat panel's bars: nothing, or the launch type above the bump combo or the loot.
enum class DisplayIcon { NONE = 0, COMBO = 1, LOOT = 2 };

/// The hit-point, attack and speed bars of a unit, anchored at its middle. widgets/StatRow.h has the rows.
class StatsPanelLayer : public eng::Layer {
public:
    static constexpr float kHeight = 46;

    static StatsPanelLayer* create(int userUnitId, DisplayIcon displayIcon);
    static StatsPanelLayer* createWithUserUnit(const UserUnit& unit, DisplayIcon displayIcon);
    /// Shows the stats that a unit of that kind starts with.
    static StatsPanelLayer* createWithUnitId(int unitId, DisplayIcon displayIcon);

    enum class Source { UnitId = 1, UserUnitId = 2, UserUnit = 3 };

    StatsPanelLayer() = default;
    StatsPanelLayer(Source source, UserUnit unit, UnitInfo info, DisplayIcon displayIcon);
    bool init();

    /// The endless change between light green and red that marks a gain.
    static eng::Action getTintAction(bool greenFirst);

protected:
    /// Takes that width, adds the background and runs `setup`.
    bool initWithWidth(float width);
    virtual void setup();
    virtual eng::Node* setupUnitStatHelper(const std::string& name, const std::string& barPicture, StatType type,
                                           int value, int boost, int maximum, eng::Size rowSize);
    eng::Size rowSize() const;

    /// The parent of the rows and the icons.
    eng::Ref<eng::NineSlice> background_;
    UserUnit unit_;
    UnitInfo info_;

private:
    /// Gives the x at which the bars start.
    float addIcons(int loot);

    Source source_ = Source::UserUnit;
    DisplayIcon displayIcon_ = DisplayIcon::NONE;
};
