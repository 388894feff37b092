// The list of asset packages: no package that is let through may lead out of the storage folder.
#include "net/assets/Unzip.h"
#include "net/assets/VersionFile.h"
#include "tests/fuzz/Harness.h"

#include <cstdlib>
#include <filesystem>

std::vector<std::string> seeds()
{
    return {
        R"({"packages": [{"url": "units/a.zip", "md5": "0a"}, {"url": "../b.zip"}, {"url": "/c"}, {"size": 1.5e3}]})"};
}

void fuzz(std::string_view bytes)
{
    for (const auto& package : mf::parseVersionFile(bytes).value_or(std::vector<mf::AssetsManager::Package>())) {
        const std::string& url = package.at("url");
        // As the system would read the name: up to its first zero byte.
        const std::string path = std::filesystem::path(("/storage/" + url).c_str()).lexically_normal();
        if (mf::staysInsideFolder(url) && !path.starts_with("/storage/"))
            std::abort();
    }
}
