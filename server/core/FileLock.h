#pragma once

#include <filesystem>

namespace server {

/// An exclusive lock between processes. The system lets go of it when its holder dies, so none goes stale.
class FileLock {
public:
    enum class Mode { Wait, Try };

    /// Throws std::system_error when the file cannot be made.
    FileLock(const std::filesystem::path& file, Mode mode);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isHeld() const { return held_; }

private:
    int descriptor_;
    bool held_ = false;
};

} // namespace server
