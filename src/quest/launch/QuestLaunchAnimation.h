#pragma once

#include "data/quest/QuestTypes.h"
#include "frame/NodeLWF.h"

#include <functional>

/// The backdrop of the last screen before a battle, and the transition that it turns into: the ship flies off to the
/// stage's planet, which grows until the screen is black.
class QuestLaunchAnimation : public eng::Node {
public:
    /// Size it, then call `setupAnimation`.
    static QuestLaunchAnimation* create(int stageId, QuestMode mode);
    bool init(int stageId, QuestMode mode);

    void setupAnimation();
    /// Calls back when the planet has gone black.
    void playAnimation(std::function<void()> onDone);
    /// The movie starts this when the ship arrives.
    void playPlanetAnimation();

private:
    int stageId_ = 0;
    QuestMode mode_ = QuestMode::Solo;
    eng::Ref<eng::Node> background_;
    eng::Ref<eng::Node> planet_;
    eng::Ref<eng::Node> ship_;
    NodeLWF movie_;
    std::function<void()> onDone_;
};
