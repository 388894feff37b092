// The thumb that shows how far a vertical scroll view has been scrolled, at the right edge of a clipped strip.
#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/NineSlice.h"

namespace uix {
class ScrollView;
}

class ScrollBar : public eng::ClippingNode {
public:
    /// As high as the view, with its anchor and position, for adding beside it.
    static ScrollBar* create(const uix::ScrollView* view, float width, float thumbHeight);
    bool init(const uix::ScrollView* view, float width, float thumbHeight);

    /// Moves the thumb to the view's offset. It stays at the top for content that fits the view.
    void follow(const uix::ScrollView* view);

    eng::Ref<eng::NineSlice> scrollThumb;
};
