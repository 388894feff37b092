/*
 * Measures bars by counting green pixels in a captured frame, so the checks cover what is drawn
 * and not just the stored value. They set values with and without animation and compare the drawn
 * share, then use getDirty to see whether the trail still lags behind.
 */
#include "frame/widgets/Bar.h"
#include "tests/frame/widgets/WidgetTest.h"

using namespace eng;

namespace {

class BarTest : public WidgetTest {
protected:
    /// How much of a bar 200 wide is drawn in bright green.
    float greenShare()
    {
        const auto shot = stage.capture();
        int green = 0;
        // The limit on blue keeps white and other pale pixels from counting as green.
        for (int x = 0; x < shot.width; ++x)
            green += shot.pixels[570 * shot.width + x].g > 150 && shot.pixels[570 * shot.width + x].b < 150;
        // The capture has two pixels to a point, so a bar 200 wide covers 400 pixels.
        return static_cast<float>(green) / 400;
    }
};

TEST_F(BarTest, ShowsItsShareAndASliverForAnyValue)
{
    auto* bar = put(Bar::create(Bar::Color::Green, 200, 100));
    // A value of 3 is drawn as 0.045 and not 0.03, since a small share is widened to a visible
    // sliver. Values outside 0 to 100 are clamped.
    for (const auto& [value, share] : {std::pair{100, 0.99}, {50, 0.5}, {3, 0.045}, {0, 0}, {-20, 0}, {400, 0.99}}) {
        bar->setValue(static_cast<float>(value));
        EXPECT_NEAR(greenShare(), share, 0.01) << value;
    }
}

TEST_F(BarTest, AMaximumOfZeroIsEmptyUntilItIsGivenOne)
{
    auto* bar = put(Bar::create(Bar::Color::None, 200, 0));
    bar->setValue(5);
    EXPECT_EQ(greenShare(), 0);
    // The value is set again after the maximum, and 5 of 10 then fills half.
    bar->setMaxValue(10);
    bar->setValue(5);
    EXPECT_NEAR(greenShare(), 0.5, 0.01);
}

TEST_F(BarTest, ANewValueReplacesTheAnimationAndTheTrailCatchesUp)
{
    auto* bar = put(Bar::create(Bar::Color::Green, 200, 100, Bar::Color::Red));
    bar->setValue(0, 2);
    stage.wait(0.5f);
    bar->setValue(50, 0.2f);
    // Longer than the rest of the first animation, which would have pulled the bar down to 0 if it
    // were still running.
    stage.wait(2);
    EXPECT_NEAR(greenShare(), 0.5, 0.01);
    EXPECT_TRUE(bar->getDirty());

    // The bar is already at 50, so this call moves just the trail, and the bar is clean once it
    // arrives.
    bar->setValue(50, 0.3f, true);
    stage.wait(0.35f);
    EXPECT_FALSE(bar->getDirty());
}

TEST_F(BarTest, WithoutATrailTheTrailingFlagChangesNothing)
{
    for (int color = 0; color <= 6; ++color) {
        auto* bar = put(Bar::create(static_cast<Bar::Color>(color), 200, 100));
        bar->setValue(10, 0, true);
        // With no trail to move, the call is ignored entirely: the value stays 100 and doesn't
        // become 10.
        EXPECT_EQ(bar->getValue(), 100);
        EXPECT_FALSE(bar->getDirty());
    }
}

} // namespace
