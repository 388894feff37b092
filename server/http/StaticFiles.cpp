/*
 * Hands out file contents from one root folder and keeps, in memory, a JSON manifest with the
 * relative path and MD5 of each .zip archive under "assets". The constructor builds the manifest,
 * and publishing an archive writes it to disk before building the manifest anew. Reads of
 * "version.manifest" are answered from memory, other reads from disk. The mutex guards only the
 * manifest text, since the root is fixed at construction.
 */
#include "server/http/StaticFiles.h"

#include "server/core/Files.h"
#include "server/core/Json.h"
#include "server/core/Secrets.h"

#include <algorithm>
#include <set>

namespace server {

namespace fs = std::filesystem;

StaticFiles::StaticFiles(const fs::path& folder)
{
    // Comes first because canonical fails on a missing path, and the scan in listPackages needs
    // "assets" to exist.
    fs::create_directories(folder / "assets");
    root_ = fs::canonical(folder);
    listPackages();
}

std::optional<std::string> StaticFiles::read(const std::string& path) const
{
    if (path == "version.manifest") {
        const std::scoped_lock lock(mutex_);
        return manifest_;
    }
    // Resolved first, so that neither ".." nor a link gets out.
    std::error_code error;
    const fs::path file = fs::canonical(root_ / path, error);
    // Compares whole path components, not characters: with the root /srv/www, the file
    // /srv/www-old/a differs at the second name and counts as outside.
    const bool isInside = std::mismatch(root_.begin(), root_.end(), file.begin(), file.end()).first == root_.end();
    if (error || !isInside || !fs::is_regular_file(file, error))
        return std::nullopt;
    return readFile(file);
}

void StaticFiles::publishPackage(const std::string& url, const std::string& archive)
{
    const fs::path file = root_ / "assets" / url;
    fs::create_directories(file.parent_path());
    writePrivateFile(file, archive);
    listPackages();
}

void StaticFiles::listPackages()
{
    // Sorted, because the client compares the version file as a whole text.
    const fs::path assets = root_ / "assets";
    std::set<fs::path> archives;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (entry.is_regular_file() && entry.path().extension() == ".zip")
            archives.insert(entry.path());
    }

    Json packages = Json::array();
    for (const fs::path& archive : archives) {
        packages.push(
            Json::object({{"url", archive.lexically_relative(assets).string()}, {"md5", md5Hex(readFile(archive))}}));
    }
    // Taken only now, so that readers don't wait while the archives are read and hashed.
    const std::scoped_lock lock(mutex_);
    manifest_ = Json::object({{"packages", packages}}).dump();
}

} // namespace server
