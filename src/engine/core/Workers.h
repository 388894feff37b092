// Background threads that nobody waits for, kept in one place so that the process can end cleanly at any moment and
// tests can tell when work is under way.
#pragma once

#include <chrono>
#include <functional>

namespace eng::Workers {

/// Marks work as under way for as long as it, or a copy of it, lives.
class Busy {
public:
    Busy();
    Busy(const Busy&) : Busy() {}
    Busy& operator=(const Busy&) = default;
    ~Busy();
};

/// Runs a job on a thread of its own; it counts as work until it returns.
void start(std::function<void()> job);
/// Runs a long-lived loop on a thread of its own; it is not work unless it holds a `Busy`.
void startService(std::function<void()> loop);

/// How many `Busy` marks there are.
int busyCount();
/// Waits until no work is under way; false when the time ran out first.
bool waitUntilIdle(std::chrono::milliseconds limit);

/// True from the start of `shutDown`: jobs and loops should return as soon as they can.
bool stopping();
/// Registers a function that wakes a sleeping loop, or closes what it waits on, at shut-down.
void onShutDown(std::function<void()> wake);
/// Wakes and joins every thread.
void shutDown();

} // namespace eng::Workers
