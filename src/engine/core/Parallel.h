// Spreading one piece of work, which the caller waits for, over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace eng {

/// Calls `job` once for each index below `count`, on several threads at once, and returns when all are done.
void forEachInParallel(std::size_t count, const std::function<void(std::size_t)>& job);

} // namespace eng
