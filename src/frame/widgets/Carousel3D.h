// A carousel that shows five pages on a ring, wraps round, and can turn by itself. The ring appears with the first
// `loadIndex` or change of size.
#pragma once

#include "frame/widgets/Carousel.h"

class Carousel3D : public Carousel {
public:
    using Carousel::NodeInfo;

    static Carousel3D* create();
    bool init() override;

    void loadIndex(int index) override;
    void loadNext(bool forward) override;
    virtual void loadNext(bool forward, bool animated);
    void transition(bool forward) override;
    void rePosition() override;

    /// Called when a finger takes hold of the ring, and before each automatic turn.
    virtual void setOnIndexChangeStart(std::function<void()> handler) { onIndexChangeStart_ = std::move(handler); }
    /// Turns the ring in a second, and then about every four, until it leaves the stage.
    void enableAutoSwipe();
    /// Wraps an index once into the range of pages.
    virtual int getValidIndex(int index) const;

    void setContentSize(eng::Size size) override;
    void onExit() override;

protected:
    /// Fills `nodeInfos_` for the current size.
    virtual void setupNodeInfos();
    /// The usual ring, with its side pages and its far pages these fractions of the width from the middle.
    void spreadNodeInfos(float side, float far);
    const NodeInfo& getLeftNodeInfo(int position) const;
    const NodeInfo& getRightNodeInfo(int position) const;
    void updateNodes(bool forward, bool animated);

    bool displayArrow() const override { return false; }
    void setListener() override;
    void beginDrag() override;
    void dragBy(float deltaX) override;
    bool canTurn(bool /*forward*/) const override { return true; }

    /// The ring's positions, left to right.
    std::vector<NodeInfo> nodeInfos_;

private:
    struct RingPage {
        eng::Ref<eng::Node> node;
        std::vector<eng::Ref<eng::Node>> descendants;
    };

    void turnTo(int index, bool forward, bool animated);
    void notifyIndexChangeStart();
    void updateTimer(float elapsed);

    std::function<void()> onIndexChangeStart_;
    std::vector<RingPage> ring_;
    float countdown_ = 0;
    bool setUp_ = false;
};
