// What everything that can be tapped has in common.
#pragma once

#include "engine/core/Clock.h"

#include <cstdint>
#include <functional>

using TapHandler = std::function<void()>;

/// A release that follows another within this many seconds is taken for a double tap, and ignored.
inline constexpr double kDoubleTapSeconds = 0.35;

/// Nanoseconds of the wall clock.
inline std::int64_t tapTimeNow()
{
    return static_cast<std::int64_t>(eng::Clock::preciseNow() * 1e9);
}

/// Moves `lastRelease` to now, and gives the seconds by which it moved.
inline double recordRelease(std::int64_t& lastRelease)
{
    const auto previous = lastRelease;
    lastRelease = tapTimeNow();
    return static_cast<double>(lastRelease - previous) / 1e9;
}
