#pragma once

#include "data/unit/UnitManager.h"
#include "units/list/Inventory.h"

#include <string>
#include <vector>

class MaterialOffer;
class TargetUnitLayer;

/// The unit list on which the player picks a target and then up to ten materials to feed to it. While materials are
/// being picked, a panel above the list previews the result and one below it holds the price.
class Enhancement : public Inventory {
public:
    /// User-unit ids in the order of their choice, without gaps.
    using MaterialIds = UnitManager::MaterialIds;

    static constexpr int kNone = -1;
    static constexpr MaterialIds kNoMaterials{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};

    // The selection outlives the screen.
    static inline int targetUnitId = kNone;
    static inline MaterialIds materialUnitIds = kNoMaterials;

    /// Does nothing when every slot is used.
    static void addMaterial(MaterialIds& materials, int userUnitId);
    static void removeMaterial(MaterialIds& materials, int slot);
    static void clearMaterial(MaterialIds& materials) { materials = kNoMaterials; }
    static bool isMaterialEmpty(const MaterialIds& materials) { return materials == kNoMaterials; }
    /// A place for a breakpoint: it sees the materials after every change.
    static void debugMaterial(const MaterialIds& /*materials*/) {}

    /// How long a change between the two selections takes.
    static constexpr float getMaterialSceneFadeOutSec() { return 0.3f; }
    static constexpr float getMaterialsPaddingBottom() { return 48; }

    static Enhancement* create();
    static eng::Scene* createScene();
    bool init();

    Screen getScreenId() const override { return Screen::Enhancement; }
    void onEnter() override;

protected:
    void setUnitState() override;
    std::string getSubHeaderStr() override;
    void sortUnitList() override;
    virtual std::string getMaterialSceneTitle();
    virtual void setMaterialUnitState();

private:
    static constexpr int kTutorialMaterialUnitId = 93;

    // The two selections (Enhancement.cpp)
    static void forgetSelection();
    void setupEventCallout();
    void showMaterialScene(int userUnitId);
    void reopenMaterialScene();
    void clearMaterialScene(bool clearSelection);
    void deleteMaterialScene();
    void disableUnitsTouchAction();

    // Picking materials (EnhancementMaterials.cpp)
    static void purgeMaterials();
    /// Badges the cell and gives its tap, or none when the unit cannot be picked.
    TapHandler materialTapFor(const Cell& cell, std::vector<int>& inUse, const MaterialOffer& offer);
    void pickMaterial(int userUnitId, bool leadsOn);
    void dropMaterial(int slot);

    // The panels (EnhancementPanels.cpp)
    void addTargetUnitPanel(int userUnitId);
    void removeTargetUnitPanel();
    void addInfoPanel();
    void addEnhanceButton();
    void refreshInfoPanel();
    void refreshPreview();
    void removeInfoPanel();
    void removePanelsAtOnce();
    /// Shifts every cell at once, and then slides it.
    void moveUnits(eng::Vec2 move, eng::Vec2 shift);
    /// What the list grows by to hold the panels.
    float roomForPanels();

    // The request (EnhancementRequest.cpp)
    void onEnhanceTouched();
    void onAnswer(const ManagerRequest::Data<eng::Value>& answer, const std::vector<UserUnit>& materials);
    void showResult(const eng::Value& answer, const std::vector<UserUnit>& materials);

    // The tutorial (EnhancementTutorial.cpp)
    void checkTutorialStatus();
    void tutorialSelectTarget();
    void tutorialSelectMaterial();
    void tutorialSelect(TouchNode* cell);
    void tutorialSubmit();
    void tutorialNavigateToUnits();

    bool inTutorial_ = false;
    bool introducesMorph_ = false;
    eng::Ref<TouchNode> tutorialTargetCell_;
    eng::Ref<TouchNode> tutorialMaterialCell_;
    eng::Ref<TargetUnitLayer> targetPanel_;
    eng::Ref<eng::Node> infoPanel_;
    eng::Ref<Button> enhanceButton_;
    eng::Ref<GameLabel> costLabel_;
    /// Where the meter last stood, and in which level, so that it can grow on from there.
    int shownProgress_ = 0;
    int lastReachedLevel_ = 0;
};
