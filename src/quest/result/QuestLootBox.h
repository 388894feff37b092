#pragma once

#include "engine/scene/Node.h"
#include "frame/NodeLWF.h"

#include <array>
#include <functional>

class GameLabel;

/// One unit's loot chance: a slot machine whose three reels stop one after another. On a win they all show the reward,
/// merge, and are joined by its quantity; otherwise they blink and fade.
class QuestLootBox : public eng::Node {
public:
    using Callback = std::function<void()>;

    /// An id below 1 is a box that loses.
    static QuestLootBox* create(int rewardGameItemId, int quantity);
    bool init(int rewardGameItemId, int quantity);

    /// Does nothing once completed.
    void playAnimation(const Callback& onDone);
    /// The callback does not run.
    void completeAnimation();
    bool hasReward() const { return rewardGameItemId_ > 0; }

private:
    void setupBox();
    void setupLoots();

    void startSlot(eng::Node* slot);
    void stopSlot(eng::Node* slot);
    void stopLastSlot();
    void updateLoot(float dt);
    /// A negative index picks at random; 0, or one past the pictures, leaves the slot as it is.
    void pickLoot(eng::Node* slot, int index);
    static void setLoot(eng::Node* slot, int gameItemId);
    static void setNodeVisible(eng::Node* slot, bool visible);

    void playWinAnimation();
    void playLabelAnimation();
    void playLossAnimation();
    void runOnSlotPictures(const eng::Action& action);
    /// Calls `merge` with the picture of each outer slot and its way to the middle.
    void forOuterPictures(const std::function<void(eng::Node*, eng::Vec2)>& merge);

    int rewardGameItemId_ = 0;
    NodeLWF machine_;
    std::array<eng::Ref<eng::Node>, 3> slots_;
    eng::Ref<eng::Node> spinningSlot_;
    eng::Ref<GameLabel> quantityLabel_;
    int lastPick_ = 0;
    Callback onDone_;
    bool completed_ = false;
};
