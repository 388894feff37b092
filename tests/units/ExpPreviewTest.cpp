/*
 * Checks how gained experience is spent level by level and how full the meter then looks.
 */
#include "units/enhance/ExpPreview.h"

#include <gtest/gtest.h>

TEST(ExpPreview, ShowsWhatIsLeftAfterEveryLevelReached)
{
    // From level 2 of 6, where reaching level n takes 100 n.
    const struct {
        // 1201 pays 300, 400 and 500 for levels 3 to 5, which leaves 1 of the 600 for level 6. At
        // the top level the rest is dropped and the meter stays at 600 of 600.
        int exp, reached;
        ExpPreview meter;
    } cases[] = {{0, 2, {300, 0}},   {299, 2, {300, 299}}, {300, 3, {400, 0}},  {699, 3, {400, 399}},
                 {700, 4, {500, 0}}, {1200, 5, {600, 0}},  {1201, 5, {600, 1}}, {9000, 6, {600, 600}}};
    for (const auto& [exp, reached, meter] : cases)
        EXPECT_EQ(previewExp(2, exp, reached, 6, [](int level) { return 100 * level; }), meter) << exp;
}

TEST(ExpPreview, TheMeterIsFullOnlyForACompleteLevelOrNoNeed)
{
    const struct {
        // 95 of 100 gives 0.9, so that it cannot pass for full.
        int progress, need;
        float fill;
    } cases[] = {{0, 100, 0}, {50, 100, 0.5f}, {95, 100, 0.9f}, {100, 100, 1}, {140, 100, 1}, {0, 0, 1}};
    for (const auto& [progress, need, fill] : cases)
        EXPECT_FLOAT_EQ(meterFill(progress, need), fill) << progress << "/" << need;
}
