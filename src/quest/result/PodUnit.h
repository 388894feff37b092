#pragma once

#include "data/unit/UnitInfo.h"
#include "engine/scene/Node.h"

#include <functional>

class UnitSprite;

/// A unit just obtained, as a pod that pops into view and bursts open on its icon, which then leads to the unit's
/// details. It starts with nothing shown. For an unknown unit it stays empty, and its animations never call back.
class PodUnit : public eng::Node {
public:
    using Callback = std::function<void()>;

    /// A unit that is new to the collection gets the full-screen presentation in place of the burst.
    static PodUnit* create(int unitId, bool isNew = false);
    bool init(int unitId, bool isNew);

    void playShowPodAnimation(const Callback& onDone);
    /// Opens the pod, and calls back a moment after the icon has appeared.
    void playAnimation(const Callback& onDone);

    // Without animation.
    void showPod();
    void showIcon();
    /// Animations that are running still finish, and call back.
    void completeAnimation();

    int getUnitId() const { return unitId_; }
    bool isAnimationComplete() const { return complete_; }

private:
    bool isEmpty() const { return unit_.id < 1; }
    void setup();
    void setupIcon();
    void setupPod();
    void setupEffect();
    void setupTouchEvents();
    void revealIcon();

    void setupShowPodAnimation(const Callback& next);
    void setupPodAnimation(const Callback& next);
    void setupEffectAnimation(const Callback& next);
    void setupIconAnimation(const Callback& next);

    int unitId_ = 0;
    bool isNew_ = false;
    UnitInfo unit_;
    bool holdLocked_ = false;
    bool complete_ = false;
    eng::Ref<UnitSprite> icon_;
    eng::Ref<eng::Node> pod_;
    eng::Ref<eng::Node> shine_;
};
