#pragma once

#include "data/unit/UnitManager.h"
#include "engine/scene/Layer.h"

class Bar;
class EnhancementStatsPanelLayer;
class GameLabel;

/// The panel that shows an enhancement's target and what the materials do to it. The layer is placed by its centre,
/// from which the visible panel hangs down.
class TargetUnitLayer : public eng::Layer {
public:
    static constexpr eng::Size kSize{288, 112};

    static TargetUnitLayer* create(const UserUnit& target, const UnitManager::MaterialIds& materials);
    bool init(const UserUnit& target, const UnitManager::MaterialIds& materials);

    /// The gap between the top of the list and the panel.
    static float getPaddingTop() { return 10; }

    /// Both show at the next `setState`.
    void setTarget(const UserUnit& target) { target_ = target; }
    void setMaterials(const UnitManager::MaterialIds& materials) { materials_ = materials; }
    /// The meter starts at `shownProgress` of `need` and grows by `delta`.
    void setState(int shownProgress, int need, int delta, int level, int reachedLevel, int maxLevel, int currentLoot,
                  int newLoot);

    UnitSprite* getIcon() const { return icon_; }
    void disableTouch();

private:
    void addIcons();
    void addMeter();
    void showLoot(int currentLoot, int newLoot);
    void showStats(int gainedExp, int reachedLevel);

    UserUnit target_;
    UnitManager::MaterialIds materials_{};
    eng::Ref<eng::Node> panel_;
    eng::Ref<UnitSprite> icon_;
    eng::Ref<GameLabel> lootLabel_;
    eng::Ref<GameLabel> levelLabel_;
    eng::Ref<EnhancementStatsPanelLayer> statsPanel_;
    eng::Ref<GameLabel> expLabel_;
    eng::Ref<GameLabel> reachedLevelLabel_;
    eng::Ref<Bar> expBar_;
};
