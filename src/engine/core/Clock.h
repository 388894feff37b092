// The one source of wall time, monotonic time and the random seed. Tests take it over. Usable on any thread.
#pragma once

#include <cstdint>
#include <ctime>

namespace eng::Clock {

/// Seconds since 1970.
std::time_t now();
/// Seconds since 1970, with their fraction: to about a quarter of a microsecond at today's dates.
double preciseNow();
/// Nanoseconds since 1970, for intervals that are measured to the nanosecond.
std::int64_t nanosecondsNow();
/// Seconds since some fixed moment; never goes back.
double monotonic();
/// What to give `srand48`: the time, unless a test has fixed it.
long randomSeed();

/// Stops both clocks, the wall clock at the given time; from then on only `advance` moves them, the wall clock by
/// whole nanoseconds.
void freezeAt(std::time_t wallTime);
void advance(double seconds);
void fixRandomSeed(long seed);

} // namespace eng::Clock
