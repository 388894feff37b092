#pragma once

#include "data/unit/UnitInfo.h"
#include "data/unit/UserUnit.h"
#include "frame/menu/MenuScene.h"

#include <string>

class UnitDescriptionLayer;

/// The full-screen card of one unit. Push it; any tap pops it again.
class UnitDetail : public MenuScene {
public:
    enum class Mode { UserUnitId = 1, UserUnit = 2, UnitId = 3 };

    /// One of the player's units, which can be locked here.
    static UnitDetail* createWithUserUnitId(int userUnitId);
    static eng::Scene* createSceneWithUserUnitId(int userUnitId);
    /// Anybody's unit.
    static UnitDetail* createWithUserUnit(const UserUnit& unit);
    static eng::Scene* createSceneWithUserUnit(const UserUnit& unit);
    /// A unit of the catalogue.
    static UnitDetail* createWithUnitId(int unitId);
    static eng::Scene* createSceneWithUnitId(int unitId);

    UnitDetail(Mode mode, UserUnit unit, UnitInfo info);
    bool init();
    void onEnter() override;
    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }

    void backToPrevScene();

private:
    void addBackArea();
    void addUnitAvatar(int unitId);
    void addBackButton();
    void setupHeading(int unitId, const std::string& name, int stars);
    UnitDescriptionLayer* createDescription() const;

    void checkTutorialStatus();
    void tutorialNavigateToBack();

    Mode mode_;
    UserUnit unit_;
    UnitInfo info_;
    bool inTutorial_ = false;
};
