#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// A reward chest of the result screen, which squashes, springs open and pops its reward out in a flash.
class QuestCrate : public eng::Node {
public:
    using Callback = std::function<void()>;

    static QuestCrate* create(int gameItemId);
    bool init(int gameItemId);

    /// Calls back when the reward has landed.
    void playAnimation(const Callback& onDone);
    /// A reward that is already bouncing still lands, and calls back.
    void completeAnimation();

private:
    void setupCrateAnimation(const Callback& onOpen);
    void setupRewardAnimation(const Callback& onDone);

    eng::Ref<eng::Node> closedChest_;
    eng::Ref<eng::Node> openChest_;
    eng::Ref<eng::Node> icon_;
    eng::Ref<eng::Node> shine_;
    bool completed_ = false;
};
