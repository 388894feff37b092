// Finding, reading and safely writing files. Usable on any thread. Folder names returned here end in "/".
#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

namespace Files {

/// Where the packaged assets are: by default "assets" two folders above the program, as the build lays them out.
std::string assetRoot();
void setAssetRoot(const std::string& folder);

/// The folder for the player's files.
std::string writablePath();
void setWritablePath(const std::string& folder);

/// Folders searched in order, before the asset root itself. Relative ones lie under the asset root.
void setSearchPaths(const std::vector<std::string>& folders);
void addSearchPath(const std::string& folder);
std::vector<std::string> searchPaths();

/// The full path of a file, or an empty text when there is none. Names may hold sub-folders or be absolute.
std::string find(const std::string& name);
bool exists(const std::string& name);
bool isDirectory(const std::string& path);
/// Forgets where files were found. A miss is never remembered.
void purgeCachedEntries();

/// The bytes of the file that `find` gives.
std::optional<std::string> read(const std::string& name);
/// Null when the file is missing or is not a property list.
Value readPropertyList(const std::string& name);

} // namespace Files

enum class FileAccess { Normal, OwnerOnly };

/// Writes under a temporary name and renames, so that the path holds either its old or its new bytes whatever
/// happens. False when it could not.
bool writeFileAtomically(const std::string& path, std::string_view bytes, FileAccess access = FileAccess::Normal);

} // namespace eng
