/*
 * Names become full paths by trying folders in order, and hits are kept in a map so that later
 * look-ups skip the disk. The folders and the map live in one object behind a shared mutex.
 * Changing the asset root or the search paths empties the map and raises a generation number,
 * which keeps a search from storing an answer that has just gone out of date. Reading goes through
 * the same look-up; atomic writing takes its path as given and leaves that state alone.
 */
#include "engine/core/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <shared_mutex>
#include <sstream>
#include <unordered_map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {

namespace {

std::string asFolder(std::string path)
{
    // Empty stays empty: a slash would turn it into the root of the file system. As a search path
    // it then means the asset root itself.
    if (!path.empty() && !path.ends_with('/'))
        path += '/';
    return path;
}

struct Locations {
    std::shared_mutex mutex;
    // Taken from the program's own location, so the working directory does not matter:
    // /game/build/bin/app gives /game/assets/.
    std::string assetRoot =
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../assets/").lexically_normal();
    std::string writablePath;
    std::vector<std::string> searchPaths;
    std::unordered_map<std::string, std::string> found;
    /// Tells a search whether what it found was forgotten while it ran.
    unsigned generation = 0;

    // The caller must hold the mutex exclusively.
    void forget()
    {
        found.clear();
        ++generation;
    }
};

Locations& locations()
{
    // Never deleted, so it can still be used by destructors and threads that run while the process
    // exits.
    static auto* instance = new Locations;
    return *instance;
}

bool isFile(const std::string& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string search(const Locations& in, const std::string& name)
{
    // The first hit wins, so the order of the folders decides which of several files with one name
    // is used. The caller holds the mutex, at least shared.
    for (const auto& folder : in.searchPaths)
        if (auto path = (folder.starts_with('/') ? "" : in.assetRoot) + folder + name; isFile(path))
            return path;
    return isFile(in.assetRoot + name) ? in.assetRoot + name : "";
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call returns -1, which counts as 0 bytes below, and the same bytes are tried
        // again.
        const auto written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

std::string Files::assetRoot()
{
    const std::lock_guard lock(locations().mutex);
    return locations().assetRoot;
}

void Files::setAssetRoot(const std::string& folder)
{
    const std::lock_guard lock(locations().mutex);
    locations().assetRoot = asFolder(folder);
    locations().forget();
}

std::string Files::writablePath()
{
    const std::lock_guard lock(locations().mutex);
    return locations().writablePath;
}

void Files::setWritablePath(const std::string& folder)
{
    const std::lock_guard lock(locations().mutex);
    // Made absolute at once, so a later change of the working directory does not move it.
    locations().writablePath = asFolder(std::filesystem::absolute(folder));
}

void Files::setSearchPaths(const std::vector<std::string>& folders)
{
    const std::lock_guard lock(locations().mutex);
    locations().searchPaths.clear();
    for (const auto& folder : folders)
        locations().searchPaths.push_back(asFolder(folder));
    locations().forget();
}

void Files::addSearchPath(const std::string& folder)
{
    auto folders = searchPaths();
    // Compared with the slash added, as the stored ones have it: "hd" is not added when "hd/" is
    // there. The folder keeps its earlier place in the order.
    if (std::ranges::find(folders, asFolder(folder)) != folders.end())
        return;
    folders.push_back(folder);
    setSearchPaths(folders);
}

std::vector<std::string> Files::searchPaths()
{
    const std::lock_guard lock(locations().mutex);
    return locations().searchPaths;
}

std::string Files::find(const std::string& name)
{
    // Absolute names pass by both the search and the map, so the disk is asked on each call.
    if (name.empty() || name.starts_with('/'))
        return isFile(name) ? name : "";

    // A search tries a hundred folders, so several may run at once.
    std::shared_lock reading(locations().mutex);
    if (const auto known = locations().found.find(name); known != locations().found.end())
        return known->second;
    auto path = search(locations(), name);
    const unsigned generation = locations().generation;
    // A shared lock cannot become an exclusive one, and holding it while asking for the other
    // would block this thread for good. Another thread may change the folders in between; the
    // generation, read under the shared lock, then differs and the path is returned but not
    // stored.
    reading.unlock();

    const std::lock_guard writing(locations().mutex);
    if (!path.empty() && generation == locations().generation)
        locations().found.emplace(name, path);
    return path;
}

bool Files::exists(const std::string& name)
{
    return !find(name).empty();
}

bool Files::isDirectory(const std::string& path)
{
    std::error_code ignored;
    // With an error code given, a failure counts as "no" instead of throwing.
    return std::filesystem::is_directory(path, ignored);
}

void Files::purgeCachedEntries()
{
    const std::lock_guard lock(locations().mutex);
    locations().forget();
}

std::optional<std::string> Files::read(const std::string& name)
{
    // A miss gives an empty path, which fails to open and so ends as nothing. An empty file gives
    // an empty text instead.
    const std::ifstream file(find(name), std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, FileAccess access)
{
    static std::atomic<unsigned> serial = 0;
    // The process id keeps processes apart and the serial keeps threads apart. The file lies
    // beside its target because a rename cannot cross file systems.
    const auto temporary = path + "." + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".tmp";
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (file < 0)
        return false;
    // The bytes must reach the disk before the rename; otherwise a power cut could leave the new
    // name on incomplete contents.
    const bool written = writeAll(file, bytes) && ::fdatasync(file) == 0;
    // Closing comes first in the condition, so the descriptor is released even when writing
    // failed.
    if (::close(file) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace eng
