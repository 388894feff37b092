// A list cell whose info panel, when tapped, unfolds a sub panel below it. Subclasses supply both panels. The cell is
// as large as its info panel and anchored at its middle; the list makes room for it (`MenuListScene::expand`).
#pragma once

#include "engine/scene/NineSlice.h"
#include "frame/widgets/ScrollView.h"

class ExpandMenu : public eng::Node, public uix::ScrollViewDelegate {
public:
    static ExpandMenu* create();
    virtual bool init();

    virtual void open();
    virtual void close();
    bool isOpen() const { return open_; }
    virtual void setOnOpen(std::function<void()> handler) { onOpen_ = std::move(handler); }
    virtual void setOnClose(std::function<void()> handler) { onClose_ = std::move(handler); }

    /// How far the cell grows when it opens.
    virtual float getExpandHeight() const;
    float getExpandTime() const { return kExpandTime; }
    /// Gives the open cell a height; a sub panel that does not fit is made anew inside a scroll view.
    void setExpandedHeight(int height);

    eng::Node* getInfoPanel() const { return infoPanel_; }
    eng::Node* getSubPanel() const { return subPanel_; }
    /// Null unless the sub panel scrolls.
    uix::ScrollView* getScrollView() const { return scrollView_; }

protected:
    virtual void setupMenu();
    virtual void setupBacking();
    virtual eng::Node* createInfoPanel();
    virtual eng::Node* createSubPanel();
    virtual void addScrollView(eng::Layer* layer);
    /// From the top of the sub container down to the sub panel.
    virtual int getSubContainerTopPadding() const;
    /// From the top of the cell down to the sub container.
    virtual float getSubContainerTopMargin() const;
    virtual void setupButton();
    virtual void playInfoPanelAnimation();

    eng::Ref<eng::Node> infoPanel_;
    eng::Ref<eng::Node> subPanel_;
    eng::Ref<eng::NineSlice> backing_;
    eng::Ref<eng::Node> subContainer_;
    eng::Ref<uix::ScrollView> scrollView_;

private:
    static constexpr float kExpandTime = 0.2f;

    eng::Place subPanelTop() const;
    void fitBacking();

    std::function<void()> onOpen_;
    std::function<void()> onClose_;
    bool open_ = false;
};
