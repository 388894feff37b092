/*
 * Lines go straight to standard error, while names of missing assets gather in a set, once each,
 * until they are taken.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace eng {

namespace {

std::mutex missingMutex;
std::set<std::string> missing;

} // namespace

void log(std::string_view line)
{
    // The length is given because a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void MissingAssets::report(const std::string& name)
{
    const std::lock_guard lock(missingMutex);
    missing.insert(name);
}

std::set<std::string> MissingAssets::take()
{
    const std::lock_guard lock(missingMutex);
    // Emptied under the same lock, so a name reported meanwhile lands in this set or the next.
    return std::exchange(missing, {});
}

} // namespace eng
