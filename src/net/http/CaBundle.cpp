#include "net/http/CaBundle.h"

#include "engine/core/Files.h"

#include <algorithm>
#include <string_view>

namespace networkex {

std::string profileRoot()
{
    constexpr std::string_view kFilesFolder = "files/";
    std::string path = eng::Files::writablePath();
    path.resize(path.size() - std::min(path.size(), kFilesFolder.size()));
    return path;
}

std::string caBundlePath()
{
    return profileRoot() + "app_data/ca-bundle.crt";
}

} // namespace networkex
