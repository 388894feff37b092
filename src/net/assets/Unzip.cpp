#include "net/assets/Unzip.h"

#include "engine/core/Log.h"
#include "engine/core/Workers.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace fs = std::filesystem;

namespace mf {
namespace {

constexpr std::size_t kMaxNameBytes = 512;
constexpr unsigned kBlockBytes = 8192;

bool createDirectory(const fs::path& path)
{
    std::error_code error;
    fs::create_directories(path, error);
    return !error;
}

std::optional<std::string> currentEntryName(unzFile archive)
{
    unz_file_info info;
    char name[kMaxNameBytes];
    if (unzGetCurrentFileInfo(archive, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename > sizeof name)
        return std::nullopt;
    return std::string(name, info.size_filename);
}

bool copyCurrentEntry(unzFile archive, const std::string& path)
{
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    eng::log("[AssetManager] >> file extracted from zip file: " + path);

    char block[kBlockBytes];
    int length = 1;
    while (file && !eng::Workers::stopping() && (length = unzReadCurrentFile(archive, block, kBlockBytes)) > 0)
        file.write(block, length);
    file.close();
    // Closing the entry is what checks its checksum.
    return unzCloseCurrentFile(archive) == UNZ_OK && length == 0 && file.good();
}

bool extractCurrentEntry(unzFile archive, const std::string& folder)
{
    const auto name = currentEntryName(archive);
    if (!name || !staysInsideFolder(*name))
        return false;
    const std::string path = folder + *name;
    return createDirectory(fs::path(path).parent_path()) && (name->ends_with('/') || copyCurrentEntry(archive, path));
}

} // namespace

bool staysInsideFolder(const std::string& name)
{
    const fs::path path(name);
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

bool unzip(const std::string& archivePath, const std::string& folder)
{
    const std::unique_ptr<void, decltype(&unzClose)> archive(unzOpen(archivePath.c_str()), unzClose);
    unz_global_info contents;
    if (!archive || unzGetGlobalInfo(archive.get(), &contents) != UNZ_OK)
        return false;

    for (uLong entry = 0; entry < contents.number_entry; ++entry)
        if ((entry > 0 && unzGoToNextFile(archive.get()) != UNZ_OK) || !extractCurrentEntry(archive.get(), folder))
            return false;
    return true;
}

} // namespace mf
