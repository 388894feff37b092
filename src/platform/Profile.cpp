/*
 * Prepares one player's folder and holds an exclusive lock on it from construction to destruction.
 * The constructor makes the path absolute, creates the subfolders, and only then opens and locks a
 * file inside one of them. A failure to create or lock becomes a std::runtime_error that names the
 * folder and the reason.
 */
#include "platform/Profile.h"

#include "engine/core/Files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr const char* kSystemCaBundle = "/etc/ssl/certs/ca-certificates.crt";

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason)
{
    throw std::runtime_error("Cannot use the profile " + folder.string() + ": " + reason);
}

/// Empty when the variable is unset or relative, which the XDG rules say to ignore.
fs::path folderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    // An unset variable gives null and must be tested before its first character is read.
    return value && value[0] == '/' ? value : "";
}

} // namespace

Profile::Profile(const fs::path& folder)
{
    if (folder.empty())
        throw std::runtime_error("The profile folder has no name");
    // Absolute, so a later change of working directory does not move the profile.
    folder_ = fs::absolute(folder).lexically_normal();

    // The second folder is app_data, where the lock file goes, so it must exist before that file
    // is opened.
    for (const auto& needed : {fs::path(writablePath()), caBundlePath().parent_path()}) {
        std::error_code error;
        fs::create_directories(needed, error);
        if (error)
            refuse(folder_, error.message());
    }
    // The game's files include the session cookie, which is written with ordinary permissions.
    std::error_code ignored;
    fs::permissions(writablePath(), fs::perms::owner_all, ignored);

    // The kernel drops this lock with the process, so a crash never leaves the profile locked.
    lockFile_ = ::open(dataFile("lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockFile_ < 0)
        refuse(folder_, std::strerror(errno));
    // LOCK_NB fails at once instead of waiting for the other holder.
    if (::flock(lockFile_, LOCK_EX | LOCK_NB) != 0) {
        // Saved because close may change errno. The close is needed here since a constructor that
        // throws never runs its destructor.
        const int error = errno;
        ::close(lockFile_);
        refuse(folder_, error == EWOULDBLOCK ? "it is already in use" : std::strerror(error));
    }
}

Profile::~Profile()
{
    ::close(lockFile_);
}

fs::path Profile::defaultFolder()
{
    if (const auto data = folderFromEnvironment("XDG_DATA_HOME"); !data.empty())
        return data / "tolvane";
    if (const auto home = folderFromEnvironment("HOME"); !home.empty())
        return home / ".local/share/tolvane";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; choose a folder with --profile");
}

std::string Profile::writablePath() const
{
    return folder_ / "files/";
}

fs::path Profile::dataFile(const std::string& name) const
{
    return folder_ / "app_data" / name;
}

void Profile::installCaBundle(const std::string& pem) const
{
    const auto bundle = pem.empty() ? eng::Files::read(kSystemCaBundle).value_or("") : pem;
    if (!eng::writeFileAtomically(caBundlePath(), bundle))
        refuse(folder_, "its CA bundle cannot be written");
}

} // namespace platform
