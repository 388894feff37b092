/*
 * Sends presses, moves and waits to touch areas 100 wide and high. Each callback appends a word to
 * one string, so a single comparison checks what fired, how often and in which order.
 */
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "frame/widgets/Widgets.h"
#include "tests/frame/widgets/WidgetTest.h"

using namespace eng;

namespace {

class TouchNodeTest : public WidgetTest {
protected:
    TouchNode* putArea(Vec2 position)
    {
        auto* node = put(TouchNode::create({100, 100}), position);
        node->onTouch = [this] { events += "tap "; };
        node->onLongPressed = [this] { events += "hold "; };
        return node;
    }

    std::string events;
    TouchNode* area = putArea(kMiddle);
};

TEST_F(TouchNodeTest, TheDoubleTapGuardIsSharedByAllNodes)
{
    auto* other = putArea({60, 60});
    quickTap();
    // The second area has not been tapped yet, but 0.2 seconds after a tap on the first it is
    // still held back. `skipTapInterval` lifts that for the one node.
    stage.wait(0.2f);
    quickTap({60, 60});
    EXPECT_EQ(events, "tap ");

    other->skipTapInterval = true;
    quickTap({60, 60});
    EXPECT_EQ(events, "tap tap ");
}

TEST_F(TouchNodeTest, AHoldFiresOnceUnderARingAndIsNoTap)
{
    area->enableAnimation(true);
    stage.press(kMiddle);
    // Half a second in, the ring shows and nothing has fired. By two seconds the hold has fired
    // and the ring is gone, and the release adds no tap.
    stage.wait(0.5f);
    EXPECT_TRUE(stage.sees("tap_hold_progress_indicator_*"));
    EXPECT_EQ(events, "");
    stage.wait(1.5f);
    EXPECT_FALSE(stage.sees("tap_hold_progress_indicator_*"));
    stage.release();
    EXPECT_EQ(events, "hold ");

    stage.tap(kMiddle);
    EXPECT_EQ(events, "hold tap ");
}

TEST_F(TouchNodeTest, AnInterruptedTouchIsNeitherTapNorHold)
{
    const std::function<void()> interruptions[] = {
        [&] { stage.moveTo(kMiddle + Vec2(0, 16), 0.1f); },
        [&] { area->enableTouch(false); },
        [&] { Input::touchCancelled(); },
        [&] {
            director().pushScene(Scene::create());
            stage.step();
            director().popScene();
        },
    };
    for (const auto& interrupt : interruptions) {
        // Without the interruption, the short time would make a tap, and the long one tests the
        // hold.
        for (const float held : {0.1f, 1.f}) {
            stage.press(kMiddle);
            interrupt();
            stage.wait(held);
            stage.release();
            stage.wait(0.4f);
        }
    }
    EXPECT_EQ(events, "");

    // This drag is almost 20 long and still a tap, although 16 straight up was not: the allowance
    // applies to each axis.
    stage.drag(kMiddle, kMiddle + Vec2(14, 14));
    EXPECT_EQ(events, "tap ");
}

TEST_F(TouchNodeTest, KeepsTheAreaOfItsFirstTouch)
{
    stage.tap(kMiddle);
    area->setContentSize({200, 200});
    // The point (210, 334) is well inside the grown area but is not taken, although
    // getTouchableRect() already reports the new size.
    stage.tap(kMiddle + Vec2(50, 50));
    EXPECT_EQ(events, "tap ");
    EXPECT_EQ(area->getTouchableRect(), Rect(60, 184, 200, 200));
}

} // namespace
