#pragma once

#include "frame/menu/MenuScene.h"

#include <vector>

class Button;
class LabelWindow;

/// What the two screens after a won mission have in common: a column of windows under the stage's panel, and a button
/// that reads SKIP while they animate and a glowing CONTINUE afterwards.
class QuestSummaryScene : public MenuScene {
public:
    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }
    void fadeOutElements() override;

protected:
    static constexpr float kWindowWidth = 260;
    static constexpr float kWindowGap = 10;

    /// Adds the backdrop, the stage's panel and the button.
    bool initWithStage(int stageId);
    /// Stacks the panel, the sections and the button. `margins` is the column's height beyond theirs and the button's
    /// gap, which is narrow on a crowded screen.
    void layOutColumn(std::vector<eng::Node*> sections, float margins, bool crowded);
    void showContinue();

    static LabelWindow* createWindow(const std::string& titleKey, float height);
    /// Whether the mission just won was the tutorial's first battle.
    static bool isAfterFirstBattle();

    int stageId_ = 0;
    eng::Ref<eng::Node> container_;
    eng::Ref<Button> skipButton_;
    eng::Ref<eng::Node> continueGlow_;

private:
    eng::Ref<eng::Node> stagePanel_;
};
