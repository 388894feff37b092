#pragma once

#include "data/unit/UnitManager.h"
#include "units/widgets/StatsPanelLayer.h"

#include <array>
#include <string>

/// The stat bars of an enhancement's target, with what the reached level and the boosts add to them.
class EnhancementStatsPanelLayer : public StatsPanelLayer {
public:
    /// An experience or a level of 0 is worked out from the materials.
    static EnhancementStatsPanelLayer* create(const UserUnit& target, const UnitManager::MaterialIds& materials,
                                              int gainedExp, int reachedLevel);
    bool init(const UserUnit& target, const UnitManager::MaterialIds& materials, int gainedExp, int reachedLevel);

protected:
    static constexpr float kWidth = 198;

    /// Hit points, attack and speed.
    using Stats = std::array<int, 3>;

    void setup() override;
    using StatsPanelLayer::setupUnitStatHelper;
    virtual eng::Node* setupUnitStatHelper(const std::string& name, const std::string& barPicture, StatType type,
                                           int value, int levelGain, int boost, int maximum, eng::Size size);
    void addRows(const Stats& current, const Stats& reached, const Stats& boosts);

private:
    int gainedExp_ = 0;
    int reachedLevel_ = 0;
    UnitManager::MaterialIds materials_{};
};
