#pragma once

#include "data/unit/UnitInfo.h"
#include "data/unit/UserUnit.h"
#include "engine/scene/Layer.h"

#include <string>

namespace eng {
class NineSlice;
class Sprite;
} // namespace eng
class GameLabel;
class StatsPanelLayer;
class UnitSprite;
enum class DisplayIcon;

/// The panel that describes a unit, 300 wide. The small view (120 high) has its icon, stats and the names of its
/// skills; the full view adds its traits, what the skills do and, for one of the player's units, the lock.
class UnitDescriptionLayer : public eng::Layer {
public:
    enum class Mode { UnitId = 1, UserUnitId = 2, UserUnit = 3 };

    static UnitDescriptionLayer* createWithUserUnitId(int userUnitId, bool small, bool withLock);
    static UnitDescriptionLayer* createWithUnitId(int unitId, bool small, bool withLock);
    static UnitDescriptionLayer* createWithUserUnit(const UserUnit& unit, bool small, bool withLock);

    explicit UnitDescriptionLayer(Mode mode) : mode_(mode) {}
    virtual bool init(bool small, bool withLock);

    void setUserUnit(const UserUnit& unit) { unit_ = unit; }
    void setUnitInfo(const UnitInfo& info) { info_ = info; }
    void updateLockSprite(bool locked);

private:
    static UnitDescriptionLayer* build(Mode mode, const UserUnit& unit, const UnitInfo& info, bool small,
                                       bool withLock);

    void createSmallView();
    void createFullView(bool withLock);
    /// Takes the height, and adds the window, the icon and the stat panel.
    void addFrame(float height, DisplayIcon displayIcon);
    void addLevelLabel();
    StatsPanelLayer* createStatsPanel(DisplayIcon displayIcon) const;

    void addLockStatusToFullView();
    void toggleLock();
    void showLockState(bool locked);

    Mode mode_;
    UserUnit unit_;
    UnitInfo info_;
    bool noUnit_ = false;
    eng::Ref<eng::NineSlice> window_;
    eng::Ref<UnitSprite> icon_;
    eng::Ref<StatsPanelLayer> statsPanel_;
    eng::Ref<eng::Sprite> lockSprite_;
    eng::Ref<GameLabel> statusLabel_;
};
