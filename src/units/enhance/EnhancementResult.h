#pragma once

#include "data/unit/UserUnit.h"
#include "frame/menu/MenuScene.h"

#include <vector>

class Button;
class TargetUnitLayer;

/// Follows a successful enhancement: the materials fly into the target, whose panel then climbs level by level.
class EnhancementResult : public MenuScene {
public:
    /// `before` is the target as it was; the unit manager already holds what it has become.
    static EnhancementResult* create(const UserUnit& before, const std::vector<UserUnit>& materials, bool overloaded);
    static eng::Scene* createScene(const UserUnit& before, const std::vector<UserUnit>& materials, bool overloaded);
    bool init(const UserUnit& before, const std::vector<UserUnit>& materials, bool overloaded);

    void onEnter() override;

private:
    void setTargets(const UserUnit& after, const UserUnit& before);
    void setMaterial(const std::vector<UserUnit>& materials) { materials_ = materials; }

    void showEnhanceAnimation();
    void showResultAnimation();
    void addTargetPanel();
    void addButtons(eng::Vec2 position);
    void showOkButton();
    void leave();

    void showTargetLevelUp();
    void showFinalState();

    void checkTutorialStatus();
    void activateTutorial();

    bool overloaded_ = false;
    UserUnit after_;
    /// Its total experience grows as the levels are shown.
    UserUnit before_;
    std::vector<UserUnit> materials_;
    int nextLevel_ = 0;
    eng::Ref<TargetUnitLayer> targetPanel_;
    bool skipRequested_ = false;
    eng::Ref<Button> skipButton_;
    eng::Ref<Button> okButton_;
    /// Null when overloaded.
    eng::Ref<GameLabel> levelUpLabel_;
    bool inTutorial_ = false;
};
