#include "net/FileCache.h"

#include "engine/core/Files.h"
#include "frame/Util.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

constexpr std::size_t STRATEGY_SIZE = 128;
constexpr mode_t FOLDER_MODE = 0775;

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
    std::error_code unreadable;
    const auto size = std::filesystem::file_size(entryPath(key), unreadable);
    Bytes bytes(unreadable ? 0 : size);
    std::ifstream file(entryPath(key), std::ios::binary);
    return file.read(bytes.data(), std::ssize(bytes)) ? bytes : Bytes();
}

void FileCache::writeFile(const std::string& key, const Bytes& bytes)
{
    // A failure costs no more than another download.
    (void)eng::writeFileAtomically(entryPath(key), {bytes.data(), bytes.size()});
}

void FileCache::removeFile(const std::string& key)
{
    std::error_code ignored;
    std::filesystem::remove(entryPath(key), ignored);
}

FileCache::FileCache() : AbstractCache(Poco::LRUStrategy<std::string, Bytes>(STRATEGY_SIZE)) {}

void FileCache::initialize()
{
    const std::string path = directoryPath();
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored))
        return;
    Util::log("Create directory: " + path, false);
    mkdir(path.c_str(), FOLDER_MODE);
}

void FileCache::remove(const std::string& key)
{
    const Poco::FastMutex::ScopedLock lock(_mutex);
    doRemove(key);
}

void FileCache::doAdd(const std::string& key, const Bytes& bytes)
{
    writeFile(key, bytes);
}

void FileCache::doAdd(const std::string& key, Poco::SharedPtr<Bytes>& bytes)
{
    writeFile(key, *bytes);
}

void FileCache::doRemove(Iterator position)
{
    if (position != _data.end())
        doRemove(position->first);
}

void FileCache::doRemove(const std::string& key)
{
    removeFile(key);
}

bool FileCache::doHas(const std::string& key) const
{
    std::error_code ignored;
    return std::filesystem::exists(entryPath(key), ignored);
}

Poco::SharedPtr<FileCache::Bytes> FileCache::doGet(const std::string& key)
{
    return Poco::makeShared<Bytes>(readFile(key));
}
