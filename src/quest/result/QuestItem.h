#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

/// A large morph material on the rewards screen: a picture that pops into view.
class QuestItem : public eng::Node {
public:
    static QuestItem* create(const std::string& picture);
    bool init(const std::string& picture);

    /// Does nothing once completed.
    void playAnimation(const std::function<void()>& onDone);
    /// A running animation still finishes, and calls back.
    void completeAnimation();

private:
    eng::Ref<eng::Node> picture_;
    bool completed_ = false;
};
