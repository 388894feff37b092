/*
 * The caller and its helper threads draw indices from one shared atomic counter, so slow jobs do
 * not hold up the rest and no index is run twice.
 */
#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace eng {

namespace {

constexpr std::size_t kMostThreads = 8;

} // namespace

void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job)
{
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t index = next++; index < count; index = next++)
            job(index);
    };
    // A core count of 0, which means unknown, starts no helpers and the caller does it all.
    const std::size_t threads = std::min<std::size_t>({count, std::thread::hardware_concurrency(), kMostThreads});
    // Declared after the counter: the threads join as this is destroyed, while what they refer to
    // still lives.
    std::vector<std::jthread> others;
    for (std::size_t started = 1; started < threads; ++started)
        others.emplace_back(work);
    work();
}

} // namespace eng
