/*
 * Each reading comes either from a real clock or from stored values, as the frozen flag says.
 * Freezing fills the stored values before it raises the flag, and advancing moves both by the same
 * amount. The seed has a flag of its own, but until it is fixed it follows the wall clock, frozen
 * or not.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace eng::Clock {

namespace {

std::atomic<bool> frozen = false;
std::atomic<std::int64_t> frozenWallNanoseconds = 0;
std::atomic<double> frozenMonotonic = 0;
std::atomic<bool> seedFixed = false;
std::atomic<long> fixedSeed = 0;

template <class Source>
double secondsOf()
{
    return std::chrono::duration<double>(Source::now().time_since_epoch()).count();
}

} // namespace

std::time_t now()
{
    // Whole-number division drops the fraction: 1,999,999,999 nanoseconds give 1.
    return static_cast<std::time_t>(nanosecondsNow() / 1'000'000'000);
}

double preciseNow()
{
    return frozen ? static_cast<double>(frozenWallNanoseconds.load()) / 1e9 : secondsOf<std::chrono::system_clock>();
}

std::int64_t nanosecondsNow()
{
    if (frozen)
        return frozenWallNanoseconds;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count();
}

double monotonic()
{
    return frozen ? frozenMonotonic.load() : secondsOf<std::chrono::steady_clock>();
}

long randomSeed()
{
    return seedFixed ? fixedSeed.load() : now();
}

void freezeAt(std::time_t wallTime)
{
    // Read before the flag goes up, so the monotonic clock stops where it stands. Freezing again
    // keeps its frozen value.
    frozenMonotonic = monotonic();
    frozenWallNanoseconds = static_cast<std::int64_t>(wallTime) * 1'000'000'000;
    frozen = true;
}

void advance(double seconds)
{
    // Advancing by 0.5 adds 500,000,000. Before a freeze this has no lasting effect, since
    // freezeAt overwrites both values.
    frozenWallNanoseconds += std::llround(seconds * 1e9);
    frozenMonotonic += seconds;
}

void fixRandomSeed(long seed)
{
    fixedSeed = seed;
    seedFixed = true;
}

} // namespace eng::Clock
