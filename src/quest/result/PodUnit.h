#pragma once

#include "engine/scene/Node.h"

#include <functional>

/// A unit just obtained, as a pod that pops into view and bursts open on its icon. It starts with nothing shown.
class PodUnit : public eng::Node {
public:
    static PodUnit* create(int unitId, bool isNew = false);

    void playShowPodAnimation(const std::function<void()>& onDone);
    /// Opens the pod.
    void playAnimation(const std::function<void()>& onDone);
    // Without animation.
    void showPod();
    void showIcon();

    int getUnitId() const;
    bool isAnimationComplete() const;
};
