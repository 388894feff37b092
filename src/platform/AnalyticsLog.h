// Where analytics reports end up: a local file of bounded size. Nothing leaves the machine. Thread-safe.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

namespace platform {

class AnalyticsLog {
public:
    /// A file that has reached this size becomes "<file>.old", replacing the one before, and a new one is begun.
    static constexpr std::uintmax_t kMaxBytes = 256 * 1024;

    explicit AnalyticsLog(std::filesystem::path file) : file_(std::move(file)) {}

    /// Adds the line, after the time.
    void append(const std::string& line);

private:
    std::mutex mutex_;
    std::filesystem::path file_;
};

} // namespace platform
