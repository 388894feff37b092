// A menu screen whose content scrolls vertically between the sub-header and the footer.
#pragma once

#include "frame/menu/MenuScene.h"
#include "frame/widgets/ScrollBar.h"
#include "frame/widgets/ScrollView.h"

class MenuScrollScene : public MenuScene, public virtual uix::ScrollViewDelegate {
public:
    static MenuScrollScene* create();
    static eng::Scene* createScene();

    /// Puts the content, already sized, into a new scroll view that shows its top. Add the sub-header first.
    virtual void addScrollView(eng::Layer* content);
    void removeScrollView();
    /// Null while there is none.
    uix::ScrollView* getScrollView() const { return scrollView; }
    /// How far the list has been scrolled down from its top.
    float getScrollOffset() const;
    /// The thumb runs along the right edge of a centred strip `width` wide, and is `height` high.
    void enableScrollBar(bool enable, int width = 0, int height = 0);

    void scrollViewDidScroll(uix::ScrollView* view) override;

    void fadeInElements() override;
    void fadeOutElements() override;
    void fadeBackElements() override;
    void fadePopElements() override;

protected:
    /// Slides the scroll view and its bar in.
    void slideListIn(float fromX);
    /// Slides the sub-header out by its own width and the list the other way; `direction` is 1 or -1.
    void slideListOut(float direction);

    eng::Ref<uix::ScrollView> scrollView;
    eng::Ref<ScrollBar> scrollBar;
    /// Keeps touches on the area above the list from what lies behind it.
    eng::Ref<eng::Node> topCover;

private:
    void addTopCover(float height);
};
