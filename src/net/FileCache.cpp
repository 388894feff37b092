/*
 * Stores each entry as a file in one folder under the writable path. The public operations take
 * the base's mutex and pass to their do... counterparts, which call the static file functions;
 * those can also be used directly, without the lock.
 */
#include "net/FileCache.h"

#include "engine/core/Files.h"
#include "frame/Util.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

constexpr std::size_t kStrategySize = 128;
constexpr mode_t kFolderMode = 0775;

std::string entryPath(const std::string& key)
{
    return FileCache::directoryPath() + "/" + key;
}

} // namespace

std::string FileCache::directoryPath()
{
    return eng::Files::writablePath() + "/" + directoryName;
}

FileCache::Bytes FileCache::readFile(const std::string& key)
{
    // A missing file and an empty one look the same here; has() tells them apart.
    const std::string bytes = eng::Files::read(entryPath(key)).value_or("");
    return {bytes.begin(), bytes.end()};
}

void FileCache::writeFile(const std::string& key, const Bytes& bytes)
{
    // Written atomically because readFile() takes no lock and may run at the same time.
    eng::writeFileAtomically(entryPath(key), {bytes.data(), bytes.size()});
}

void FileCache::removeFile(const std::string& key)
{
    std::error_code ignored;
    // With an error code the call does not throw, and a file that is already gone is no error.
    std::filesystem::remove(entryPath(key), ignored);
}

FileCache::FileCache() : AbstractCache(Poco::LRUStrategy<std::string, Bytes>(kStrategySize)) {}

void FileCache::initialize()
{
    const std::string path = directoryPath();
    if (eng::Files::isDirectory(path))
        return;
    Util::log("Create directory: " + path, false);
    // Creates only the last folder of the path, so the writable path must exist already.
    mkdir(path.c_str(), kFolderMode);
}

bool FileCache::has(const std::string& key) const
{
    // A FastMutex is not recursive, so code that holds this lock must call the do... methods and
    // not the public ones, or it would block itself.
    const Poco::FastMutex::ScopedLock lock(_mutex);
    return doHas(key);
}

FileCache::Bytes FileCache::get(const std::string& key) const
{
    const Poco::FastMutex::ScopedLock lock(_mutex);
    return doGet(key);
}

void FileCache::add(const std::string& key, const Bytes& bytes)
{
    const Poco::FastMutex::ScopedLock lock(_mutex);
    doAdd(key, bytes);
}

void FileCache::remove(const std::string& key)
{
    const Poco::FastMutex::ScopedLock lock(_mutex);
    doRemove(key);
}

bool FileCache::doHas(const std::string& key) const
{
    std::error_code ignored;
    // If the file's state can't be determined, the entry counts as absent.
    return std::filesystem::exists(entryPath(key), ignored);
}

FileCache::Bytes FileCache::doGet(const std::string& key) const
{
    return readFile(key);
}

void FileCache::doAdd(const std::string& key, const Bytes& bytes)
{
    writeFile(key, bytes);
}

void FileCache::doRemove(const std::string& key)
{
    removeFile(key);
}
