// Makes the zip archives that tests publish as asset packages.
#pragma once

#include "engine/core/Files.h"
#include "tests/support/TempDir.h"

#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

/// Names and bytes.
using ZipEntries = std::vector<std::pair<std::string, std::string>>;

/// Stored without compression, so that a test can find an entry's bytes.
inline std::string zipArchive(const ZipEntries& entries)
{
    const TempDir folder;
    const std::string path = folder.path() + "package.zip";
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return eng::Files::read(path).value();
}
