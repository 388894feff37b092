/*
 * Moves a finger over a window 200 high onto taller content and compares the content offset with
 * exact figures. The offset runs from -800, where the content's top shows, to 0, where its bottom
 * does, and an upward move raises it. The fixture remembers where the finger is, so a test has to
 * press before it moves by a distance. The later tests open and scroll an expanding cell and
 * resize a proportional layer.
 */
#include "engine/input/Input.h"
#include "frame/AppEvents.h"
#include "frame/widgets/ExpandMenu.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "tests/frame/widgets/WidgetTest.h"

using namespace eng;

namespace {

/// A window from y 184 to 384 onto red content 1000 high.
class ScrollViewTest : public WidgetTest {
protected:
    // The window's height less the content's: 200 - 1000.
    static constexpr float kTop = -800;

    float offset() const { return view->getContentOffset().y; }

    /// Starts a drag that is past its threshold.
    void grab()
    {
        stage.press(finger = kMiddle);
        moveBy(8);
    }

    // The duration of 0 makes it a single jump, so the distance moved is also the speed that a
    // release hands to the fling.
    void moveBy(float y) { stage.moveTo(finger += Vec2(0, y), 0); }

    void pullPastTheTop()
    {
        grab();
        // The finger goes down 120, but resistance lets the content follow by less, so just 30 is
        // demanded. A failed ASSERT leaves this helper and not the test that called it.
        for (int i = 0; i < 6; ++i)
            moveBy(-20);
        ASSERT_LT(offset(), kTop - 30);
    }

    uix::ScrollView* view =
        put(uix::ScrollView::createVertical({200, 200}, ColorLayer::create(Colors::Red, {200, 1000})));
    Vec2 finger;
};

TEST_F(ScrollViewTest, ClipsItsContent)
{
    // The window's lower edge is at y 184, so these points lie 2 inside and 2 outside it.
    EXPECT_EQ(stage.pixelAt({160, 186}), Colors::Red);
    EXPECT_EQ(stage.pixelAt({160, 182}), Colors::Black);
}

TEST_F(ScrollViewTest, ScrollsOnlyAfterTheThresholdAndAlongItsAxis)
{
    stage.press(finger = kMiddle);
    // The moves of 6 and 2 use up the threshold without scrolling. The next move then counts in
    // full, so 30 gives 30, while its sideways 50 is dropped.
    moveBy(6);
    moveBy(2);
    EXPECT_EQ(offset(), kTop);
    stage.moveTo(finger + Vec2(50, 30), 0);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, kTop + 30));
}

TEST_F(ScrollViewTest, AFlingCoastsAndSlowsByATwentiethAFrame)
{
    grab();
    moveBy(20);
    stage.release();
    stage.wait(2);
    // The sum of 20 x 0.95^n while the step is above 1.
    EXPECT_NEAR(offset(), kTop + 20 + 380.6f, 0.5f);

    // From about -399 a step of 60 carries the content far beyond its end at 0. It may overshoot
    // by 40 to 100 and must be back at exactly 0 within the 60 frames.
    grab();
    moveBy(60);
    stage.release();
    float farthest = kTop;
    for (int frame = 0; frame < 60; ++frame, stage.step())
        farthest = std::max(farthest, offset());
    EXPECT_THAT(farthest, testing::AllOf(testing::Ge(40), testing::Lt(100)));
    EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, AnOverPullMeetsResistanceAndBouncesBack)
{
    grab();
    // Placing the content 73 past the top in mid-drag gives a known starting pull. The next 20
    // then count for 20 x 0.35 / 2 = 3.5, which ends at -876.5.
    view->setContentOffset({0, kTop - 73});
    moveBy(-20);
    EXPECT_FLOAT_EQ(offset(), kTop - 73 - 20 * 0.35f / 2);
    stage.release();
    stage.wait(0.2f);
    EXPECT_EQ(offset(), kTop);
}

TEST_F(ScrollViewTest, ADragEndedInAnyWayComesBackIntoRange)
{
    const std::function<void()> endings[] = {
        [&] { Input::touchCancelled(); },
        [&] {
            view->setTouchEnabled(false);
            view->setTouchEnabled(true);
        },
        [&] {
            Events::dispatch(kEventComeToBackground);
            Events::dispatch(kEventComeToForeground);
        },
        [&] {
            view->setVisible(false);
            stage.release();
            view->setVisible(true);
        },
    };
    for (const auto& end : endings) {
        pullPastTheTop();
        end();
        stage.wait(0.3f);
        EXPECT_EQ(offset(), kTop);
        // Some endings leave the finger down, so it is lifted here before the next round presses
        // again.
        stage.release();
    }
}

TEST_F(ScrollViewTest, ShortContentTakesTouchesOnlyAtTheTop)
{
    // At offset 0 the content covers y 184 to 234, and at its top offset of 200 - 50 = 150 it
    // covers 334 to 384. The press at 284 misses it both times, so the offset decides whether a
    // drag begins.
    view->setContentSize({200, 50});
    view->setContentOffset({});
    stage.press(kMiddle);
    EXPECT_FALSE(view->isDragging());
    stage.release();

    view->relocateContainer(false);
    EXPECT_EQ(offset(), 150);
    stage.press(kMiddle);
    EXPECT_TRUE(view->isDragging());
}

TEST_F(ScrollViewTest, RowsAreNotTappedByASlowScrollOrOutsideTheWindow)
{
    int taps = 0;
    // The node fills the left half of the window and the button starts in the right half, so x 110
    // and x 210 each reach one of them. The button must not swallow its touch, or the scroll view
    // would not see the drag.
    Util::addTouch(view->add(Node::create({100, 1000}), Anchor::BottomLeft, {0, 0}), [&] { ++taps; });
    auto* button = view->add(textButton(ButtonType::Panel, "", {100, 48}), Anchor::BottomLeft, {100, 800});
    button->getListener()->swallows = false;
    onTap(button, [&] { ++taps; });
    stage.wait(0.4f);

    stage.drag({210, 200}, {210, 260}, 1);
    stage.wait(0.4f);
    stage.drag({110, 200}, {110, 260}, 1);
    stage.wait(0.4f);
    // The node reaches down past y 100, but the window ends at 184, so this tap must not count.
    stage.tap(Vec2(110, 100));
    EXPECT_GT(offset(), kTop + 100);
    EXPECT_EQ(taps, 0);

    stage.tap(Vec2(110, 200));
    stage.tap(button);
    EXPECT_EQ(taps, 2);
}

using ExpandMenuTest = WidgetTest;

TEST_F(ExpandMenuTest, TogglesOnceForADoubleTap)
{
    std::string events;
    auto* cell = put(ExpandMenu::create());
    cell->setOnOpen([&] { events += "open "; });
    cell->setOnClose([&] { events += "close "; });
    // The panel's 60 and a gap of 5: with the cell's lower edge at 254, the open panel spans 189
    // to 249.
    EXPECT_EQ(cell->getExpandHeight(), 65);

    // The second tap follows at once and is ignored, so the cell is still open when its panel is
    // measured.
    quickTap();
    stage.tap(kMiddle);
    EXPECT_EQ(cell->getSubPanel()->getWorldBoundingBox(), Rect(35, 189, 250, 60));
    stage.tap(kMiddle);
    EXPECT_FALSE(cell->getSubPanel()->isVisibleInTree());
    EXPECT_EQ(events, "open close ");

    cell->close();
    cell->open();
    stage.wait(0.3f);
    EXPECT_TRUE(cell->getSubPanel()->isVisibleInTree());
}

TEST_F(ExpandMenuTest, APanelThatDoesNotFitScrollsCentredFromItsTop)
{
    auto* cell = put(ExpandMenu::create());
    cell->setExpandedHeight(90);
    // Setting the height again must not wrap the panel in a second scroll view.
    cell->setExpandedHeight(90);
    stage.tap(kMiddle);
    ASSERT_EQ(stage.all<uix::ScrollView>().size(), 1u);
    EXPECT_EQ(cell->getSubPanel()->getWorldBoundingBox(), Rect(35, 189, 250, 60));

    // The finger moves 95 but the panel stops 40 higher, at the end of its range. The drag starts
    // on the cell's panel and must not close it.
    stage.drag({160, 235}, {160, 330});
    stage.wait(1);
    EXPECT_EQ(cell->getSubPanel()->getWorldBoundingBox(), Rect(35, 229, 250, 60));
    EXPECT_TRUE(cell->isOpen());
}

TEST_F(ExpandMenuTest, AFluidLayerKeepsItsChildrenInProportion)
{
    auto* layer = FluidLayer::create();
    auto* child = layer->add(Node::create(), Anchor::Middle, at(0.25f, 0.5f));
    // A width of 100 puts the child at 25, and doubling the width takes it to 50. A height of 0
    // brings its y to 0, and no later scaling can raise it from there.
    layer->setContentSize({100, 0});
    layer->setContentSize({200, 50});
    EXPECT_EQ(child->getPosition(), Vec2(50, 0));
}

} // namespace
