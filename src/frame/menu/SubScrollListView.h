// A list within a list: rows that scroll in a fixed window on a scroll screen, and hold the screen's own list still
// meanwhile. The subclass makes the rows, which are built anew every time the node enters the stage.
#pragma once

#include "frame/menu/MenuScrollScene.h"
#include "frame/widgets/FluidLayer.h"

#include <vector>

class SubScrollListView : public eng::Node, public virtual uix::ScrollViewDelegate {
public:
    static SubScrollListView* create(MenuScrollScene* owner, eng::Size viewSize);
    virtual bool init(MenuScrollScene* owner, eng::Size size);

    void onEnter() override;
    void onExit() override;

    virtual void reloadList();
    /// Null while there are no rows.
    uix::ScrollView* getScrollView() const { return scrollView; }
    /// The thumb runs along the right edge of a strip `width` wide, and is `height` high.
    void enableScrollBar(bool enable, int width = 0, int height = 0);

    void scrollViewDidScroll(uix::ScrollView* view) override;

protected:
    virtual void addScrollView(eng::Layer* content);
    virtual void removeScrollView();
    virtual int numberOfRows() { return 0; }
    virtual eng::Node* cellForIndex(int /*index*/) { return nullptr; }

    eng::Size viewSize;
    eng::Ref<uix::ScrollView> scrollView;
    eng::Ref<ScrollBar> scrollBar;
    eng::Ref<FluidLayer> listContent;
    eng::Ref<eng::NineSlice> listBacking;
    eng::Weak<MenuScrollScene> ownerScene;
    eng::Ref<eng::ClippingNode> listClip;
    std::vector<eng::Ref<eng::Node>> rows;

private:
    void enableOwnerScrolling(bool enable);
};
