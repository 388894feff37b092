#pragma once

#include "frame/popups/Popup.h"
#include "frame/widgets/ScrollView.h"

class FluidLayer;

/// A popup with a scrolling list of rows between its title and its button. A subclass sets its size, `titleLabel` and
/// `button`, answers `numberOfRows` and `cellForIndex`, and calls `reloadList`.
class ScrollPopup : public Popup, public virtual uix::ScrollViewDelegate {
public:
    static ScrollPopup* create();
    bool init();

    virtual void addScrollView(eng::Layer* content);
    virtual void removeScrollView();
    virtual eng::Node* cellForIndex(int /*index*/) { return nullptr; }
    virtual int numberOfRows() { return 0; }
    virtual void reloadList();
    /// Whether the first row is the lowest.
    virtual bool reverseDisplayOrder() { return false; }

protected:
    float gap = 10;
    float topMargin = 15;
    eng::Ref<uix::ScrollView> scrollView;
    eng::Ref<eng::Node> titleLabel;
    eng::Ref<FluidLayer> listContent;
    eng::Ref<eng::NineSlice> listBacking;
    eng::Ref<eng::Node> button;
};
