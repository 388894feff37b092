// Reads the server's list of asset packages.
#pragma once

#include "net/assets/AssetsManager.h"

#include <string_view>

namespace mf {

/// Nothing when the text is not valid JSON or has members of the wrong type.
std::optional<std::vector<AssetsManager::Package>> parseVersionFile(std::string_view text);

} // namespace mf
