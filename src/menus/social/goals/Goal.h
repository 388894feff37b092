// The game's achievements, as two screens: the goals still open or waiting to be claimed, and over it those claimed.
#pragma once

#include "data/goal/GoalData.h"
#include "frame/menu/MenuListScene.h"

#include <string>
#include <vector>

namespace eng {
class ParticleSystem;
}
class Button;

class Goal : public MenuListScene {
public:
    enum class GoalFilter { All = 0, Single = 1, Coop = 2 };

    static eng::Scene* createScene(bool claimed, GoalFilter filter);
    static Goal* create(bool claimed, GoalFilter filter);
    virtual bool init(bool claimed, GoalFilter filter);

    void onEnter() override;
    void reloadList() override;
    void fadeOutElements() override;
    /// Lets only the sparkles in view run.
    void scrollViewDidScroll(uix::ScrollView* view) override;

    /// The row's panel, whose colours are those of the missions that the goal is about.
    static std::string getPanelImg(const GoalData& goal);
    static std::string getButtonText(const GoalData& goal, const UserGoalData& progress);

private:
    /// Of a reward's items.
    static constexpr int kMaxRewardIcons = 4;

    struct Sparkle {
        eng::Ref<eng::ParticleSystem> particles;
        eng::Ref<eng::Node> row;
    };

    // Goal.cpp
    void setupSubHeader();
    void switchList();
    static GoalFilter getNextFilter(GoalFilter filter);
    static std::string getFilterName(GoalFilter filter);
    void filterGoals(GoalFilter filter);
    void claim(const GoalData& goal);
    void showRewardPopup(const GoalData& goal);

    // GoalRows.cpp
    int numberOfRows() override { return static_cast<int>(goals_.size()); }
    eng::Node* cellForIndex(int index) override;
    void addButton(eng::Node* panel, int index);
    /// The claim, or the way to where the goal is achieved; empty for a goal without a button.
    Callback getButtonFunc(const GoalData& goal, const UserGoalData& progress);

    bool claimed_ = false;
    GoalFilter filter_ = GoalFilter::All;
    std::vector<GoalData> goals_;
    std::vector<Sparkle> sparkles_;
    eng::Ref<Button> filterButton_;
    eng::Ref<Popup> rewardPopup_;
};
