#pragma once

#include "engine/core/Value.h"
#include "frame/menu/MenuScene.h"
#include "net/ManagerRequest.h"

class Button;
struct UserUnit;

/// Shows what one of the player's units would become and what that costs, and carries the morph out.
class MorphDetailScene : public MenuScene {
public:
    static MorphDetailScene* create(int userUnitId);
    static eng::Scene* createScene(int userUnitId);
    bool init(int userUnitId);

    Screen getScreenId() const override { return Screen::MorphDetail; }
    void onEnter() override;

private:
    // The views (MorphDetailViews.cpp)
    void createMorphDetailView();
    void addCurrentUnit(eng::Node* view, const UserUnit& unit);
    void addButtons(eng::Node* view, const UserUnit& unit);
    /// Also settles `canMorph_` and `cost_`.
    eng::Node* createMorphCostView(int userUnitId);
    eng::Node* createMorphedUnitView(int userUnitId);

    void createNeedLevelupPopup();
    void onMorphTouched();
    void onAnswer(const ManagerRequest::Data<eng::Value>& answer, bool inSquad, int oldUnitId);
    void showResult(int oldUnitId, int newUserUnitId);

    void checkTutorialStatus();
    void tutorialNavigateToSubmit();

    int userUnitId_ = 0;
    /// Whether the player has the materials and the credits; the level is another matter.
    bool canMorph_ = false;
    int cost_ = 0;
    eng::Ref<Popup> needLevelupPopup_;
    eng::Ref<Button> morphButton_;
    bool inTutorial_ = false;
};
