// The one source of wall time, monotonic time and the random seed. Tests take it over. Usable on any thread.
#pragma once

#include <ctime>

namespace eng::Clock {

/// Seconds since 1970.
std::time_t now();
/// Seconds since 1970, with their fraction.
double preciseNow();
/// Seconds since some fixed moment; never goes back.
double monotonic();
/// What to give `srand48`: the time, unless a test has fixed it.
long randomSeed();

/// Stops both clocks, the wall clock at the given time; from then on only `advance` moves them.
void freezeAt(std::time_t wallTime);
void advance(double seconds);
void fixRandomSeed(long seed);

} // namespace eng::Clock
