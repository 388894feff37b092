/*
 * Feeds ten seconds to the clock at several display rates and checks that the number of steps due
 * stays the same, however they fall on the frames.
 */
#include "battle/ReplayClock.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(ReplayClock, AMotionTakesTheSameTimeAtEveryDisplayRate)
{
    struct Case {
        int framesPerSecond;
        int fewestStepsInAFrame;
        int mostStepsInAFrame;
    };
    for (const auto [rate, fewest, most] : {Case{30, 2, 3}, Case{60, 1, 2}, Case{100, 0, 1}, Case{240, 0, 1}}) {
        SCOPED_TRACE(rate);
        ReplayClock clock;
        std::vector<int> steps(10 * rate);
        int total = 0;
        for (int& due : steps)
            total += due = clock.advance(1.f / static_cast<float>(rate));
        // One step of tolerance leaves room for a remainder shorter than a step.
        EXPECT_NEAR(total, 10 / ReplayClock::kStep, 1);
        EXPECT_EQ(std::ranges::min(steps), fewest);
        EXPECT_EQ(std::ranges::max(steps), most);
    }
}
