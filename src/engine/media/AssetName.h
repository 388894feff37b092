// Names of files that belong to another file.
#pragma once

#include <string>

namespace eng {

/// The name of `sibling` in the folder of `file`.
inline std::string besideFile(const std::string& file, const std::string& sibling)
{
    return file.substr(0, file.rfind('/') + 1) + sibling;
}

} // namespace eng
