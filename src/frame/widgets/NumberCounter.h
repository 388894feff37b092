// A number that counts from one value to another, with thousands commas.
#pragma once

#include "frame/widgets/GameLabel.h"

class NumberCounter : public eng::Node {
public:
    /// It shows the start value until it is played.
    static NumberCounter* create(int start, int end, float fontSize, float duration);
    virtual bool init(int start, int end, float fontSize, float duration);

    void playAnimation(std::function<void()> onComplete = {});
    /// Shows the end value at once, without calling the handler.
    void completeAnimation();
    bool isCounting() const;
    GameLabel* getLabel() const { return label_; }

    /// Anchors the label alike.
    void setAnchorPoint(eng::Vec2 anchor) override;

private:
    void updateNum(float dt);

    int start_ = 0;
    int end_ = 0;
    float elapsed_ = 0;
    float duration_ = 0;
    std::function<void()> onComplete_;
    eng::Ref<GameLabel> label_;
};
