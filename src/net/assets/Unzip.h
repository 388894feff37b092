#pragma once

// Unpacking of downloaded archives, whose names can't be trusted.

#include <string>

namespace mf {

/// Whether joining the name to a folder gives a path inside that folder.
bool staysInsideFolder(const std::string& name);

/// Unpacks the archive into `folder`, which ends in "/". False when it is damaged, when an entry would land outside
/// the folder or can't be written, and when the process is closing.
bool unzip(const std::string& archivePath, const std::string& folder);

} // namespace mf
