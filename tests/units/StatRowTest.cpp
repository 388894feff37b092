/*
 * Checks where the fill of a stat bar lies and how wide it is for values from zero to beyond the
 * maximum.
 */
#include "units/widgets/StatRow.h"

#include "frame/Util.h"
#include "tests/support/Stage.h"

#include <gtest/gtest.h>

TEST(StatRow, AFillTooShortForItsPictureSlidesUnderTheNamePlate)
{
    Stage stage;
    Util::setupAssetsDirectory();
    const struct {
        // The full width is 85 at 40000. 2000 would take 4.25, so the fill keeps its least width
        // of 20.5 and moves left by 8 * (1 - 4.25 / 20.5) = 6.34.
        int value;
        float left, width;
    } cases[] = {{20000, 0, 42.5f}, {2000, -6.34f, 20.5f}, {0, -8, 20.5f}, {55000, 0, 85}};

    for (const auto& [value, left, width] : cases) {
        const eng::Node* fill = StatRow::create("HP", "stat_bar_green.png", StatType::Hp, value, 40000, {})->getFill();
        EXPECT_NEAR(leftOf(fill), left, 0.01f) << value;
        EXPECT_NEAR(widthOf(fill), width, 0.01f) << value;
    }
}
