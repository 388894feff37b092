#include "net/http/CaBundle.h"

#include "engine/core/Files.h"

#include <algorithm>
#include <string_view>

namespace networkex {

std::string profileRoot()
{
    constexpr std::string_view FILES_FOLDER = "files/";
    std::string path = eng::Files::writablePath();
    path.resize(path.size() - std::min(path.size(), FILES_FOLDER.size()));
    return path;
}

std::string caBundlePath()
{
    return profileRoot() + "app_data/ca-bundle.crt";
}

} // namespace networkex
