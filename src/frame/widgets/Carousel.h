// A pager that shows one page at a time, turned by a swipe or by the arrows at its ends. A subclass sets `pageCount_`
// before `init` and makes the pages. It starts as wide as the screen and as high as its first page.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "frame/widgets/Button.h"

class Carousel : public eng::Layer {
public:
    static Carousel* create();
    virtual bool init();

    int getIndex() const { return index_; }
    int getPageCount() const { return pageCount_; }
    /// Null while no page is shown.
    eng::Node* getCurrentNode() const { return currentNode_; }
    eng::TouchListener* getListener() const { return listener_; }
    Button* getLeftArrow() const { return leftArrow_; }
    Button* getRightArrow() const { return rightArrow_; }

    /// Called 0.2 s after a page has been loaded.
    virtual void setOnIndexChanged(std::function<void()> handler) { onIndexChanged_ = std::move(handler); }
    virtual void setOnCarouselTransitionStart(std::function<void()> handler)
    {
        onTransitionStart_ = std::move(handler);
    }

    /// Makes the page anew and slides it in from the right. The index is kept within the pages.
    virtual void loadIndex(int index);
    /// Shows the next or the previous page, wrapping round.
    virtual void loadNext(bool forward);
    /// Slides the page out, then loads the next.
    virtual void transition(bool forward);
    /// Snaps a dragged page back.
    virtual void rePosition();

    /// Adds a row of dots by its bottom middle; the current one is marked from the next page load on.
    virtual void addDots(eng::Vec2 position);
    void updateDot(int index);
    /// The bottom of the carousel in its parent, less the height of the dots.
    virtual int getMinY() const;

    void onExit() override;

protected:
    /// How a page stands.
    struct NodeInfo {
        eng::Vec2 position;
        int opacity = 255;
        float scale = 1;
    };
    /// Quick for leaving and snapping back, eased for coming in.
    enum class Glide { Quick, Entering };

    static constexpr float kQuickSeconds = 0.1f;
    static constexpr float kEnterSeconds = 0.2f;
    static constexpr int kFarOpacity = 63;
    static constexpr float kFarScale = 0.333f;

    virtual eng::Node* createCurrentNode(int index);
    virtual bool displayArrow() const { return true; }
    /// Installs the touch listener, in place of any earlier one, and the arrows' handlers.
    virtual void setListener();
    void setupArrowAnimation();
    void placeArrows();

    /// The three steps of a swipe that begins on the current page.
    virtual void beginDrag();
    virtual void dragBy(float deltaX);
    virtual bool canTurn(bool forward) const;

    /// Adds the page of an index; an empty node stands in for one that could not be made.
    eng::Node* addPage(int index);
    int neighbourIndex(bool forward) const;
    int clampedIndex(int index) const;
    void turnAfterTransition(std::function<void()> turn);
    void cancelPendingTurn();
    void notifyIndexChanged(float delay);

    /// These end the page's earlier glide. Its `parts` follow its opacity.
    static void placePage(eng::Node* page, const NodeInfo& info, const std::vector<eng::Ref<eng::Node>>& parts = {});
    static void glidePage(eng::Node* page, const NodeInfo& info, Glide glide,
                          const std::vector<eng::Ref<eng::Node>>& parts = {});
    /// Where a dragged page goes: it shrinks from `centreScale`, and fades, as it leaves the middle.
    NodeInfo dragged(const eng::Node* page, float deltaX, float centreScale) const;
    static std::vector<eng::Ref<eng::Node>> descendantsOf(eng::Node* page);

    int pageCount_ = 0;
    int index_ = 0;
    /// Set by an arrow tap: the next touch's moves are ignored, and its release only clears this.
    bool busy_ = false;
    eng::Ref<eng::Node> currentNode_;
    eng::Ref<Button> leftArrow_;
    eng::Ref<Button> rightArrow_;
    eng::Ref<eng::Node> dotsContainer_;

private:
    Button* addArrow(eng::Vec2 anchor);
    void updateArrows();
    void showPage(int index, bool forward);
    NodeInfo offStage(bool right) const;
    void endDrag(float distance);

    std::function<void()> onIndexChanged_;
    std::function<void()> onTransitionStart_;
    std::vector<eng::Ref<eng::Node>> fadingNodes_;
    std::vector<eng::Ref<eng::Sprite>> dots_;
    eng::Ref<eng::Sprite> fillDot_;
    eng::Weak<eng::TouchListener> listener_;
};
