/*
 * Takes an flock on a file, creating it if needed, and keeps it until the destructor closes the
 * descriptor. In Try mode, a lock held elsewhere just leaves isHeld() false.
 */
#include "server/core/FileLock.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace server {

FileLock::FileLock(const std::filesystem::path& file, Mode mode)
    : descriptor_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR))
{
    if (descriptor_ < 0)
        throw std::system_error(errno, std::generic_category(), "cannot write to " + file.parent_path().string());
    // A signal may interrupt the wait.
    do {
        held_ = flock(descriptor_, mode == Mode::Wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0;
    } while (!held_ && errno == EINTR);
}

FileLock::~FileLock()
{
    close(descriptor_);
}

} // namespace server
