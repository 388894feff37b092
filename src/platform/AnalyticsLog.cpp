/*
 * Appends timestamped lines to one file, setting it aside first once it has grown to the limit.
 */
#include "platform/AnalyticsLog.h"

#include "engine/core/Clock.h"

#include <fstream>

namespace platform {

void AnalyticsLog::append(const std::string& line)
{
    const std::lock_guard lock(mutex_);
    std::error_code error;
    // While no file exists yet, error skips the rename.
    if (const auto size = std::filesystem::file_size(file_, error); !error && size >= kMaxBytes)
        std::filesystem::rename(file_, file_.string() + ".old", error);
    std::ofstream(file_, std::ios::app) << eng::Clock::now() << ' ' << line << '\n';
}

} // namespace platform
