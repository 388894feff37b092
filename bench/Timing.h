// Timing for the benchmarks.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

template <class Work>
double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double percentile99(std::vector<double> times)
{
    std::ranges::sort(times);
    return times[times.size() * 99 / 100];
}
