/*
 * Gathers display time and pays it out in whole steps, carrying the remainder over to the next
 * call.
 */
#include "battle/ReplayClock.h"

#include "frame/Util.h"

#include <algorithm>
#include <string>

int ReplayClock::advance(float dt)
{
    accumulator_ += dt;
    if (accumulator_ < kShortestFrame) {
        Util::log("Running faster than 80 fps" + std::to_string(accumulator_));
        return 0;
    }
    // 0.013 s still gives one step and leaves -0.0036; 0.04 s gives two and leaves 0.0068.
    const int steps = std::max(1, static_cast<int>(accumulator_ / kStep));
    accumulator_ -= static_cast<float>(steps) * kStep;
    return steps;
}
