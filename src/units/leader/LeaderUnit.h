// One of the starters on the leader selection. Its content size is only the middle of its picture, so that the touch
// areas of neighbours do not overlap.
#pragma once

#include "data/unit/Element.h"
#include "engine/scene/Node.h"

class LeaderUnit : public eng::Node {
public:
    static LeaderUnit* create(int unitId, Element element);
    LeaderUnit(int unitId, Element element) : unitId_(unitId), element_(element) {}
    bool init() { return setupUnit(); }

    int getUnitId() const { return unitId_; }
    Element getElement() const { return element_; }

    /// Springs up, then hovers before a turning shine.
    void playAnimation();
    void stopAnimation();

private:
    bool setupUnit();
    void setupAnimation();

    int unitId_;
    Element element_;
    eng::Ref<eng::Node> picture_;
    eng::Ref<eng::Node> shine_;
};
