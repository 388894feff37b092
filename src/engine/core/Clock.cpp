#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>

namespace eng::Clock {

namespace {

std::atomic<bool> frozen = false;
std::atomic<double> frozenWall = 0;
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
    return static_cast<std::time_t>(preciseNow());
}

double preciseNow()
{
    return frozen ? frozenWall.load() : secondsOf<std::chrono::system_clock>();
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
    frozenMonotonic = monotonic();
    frozenWall = static_cast<double>(wallTime);
    frozen = true;
}

void advance(double seconds)
{
    frozenWall += seconds;
    frozenMonotonic += seconds;
}

void fixRandomSeed(long seed)
{
    fixedSeed = seed;
    seedFixed = true;
}

} // namespace eng::Clock
