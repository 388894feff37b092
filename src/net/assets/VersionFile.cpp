#include "net/assets/VersionFile.h"

#include "engine/core/Json.h"

namespace mf {

std::optional<std::vector<AssetsManager::Package>> parseVersionFile(std::string_view text)
{
    const eng::Value manifest = eng::parseJson(text).value_or(eng::Value());
    const eng::Value& list = manifest["packages"];
    if (!manifest.isMap() || !(list.isNull() || list.isList()))
        return std::nullopt;

    const auto isTextOrMissing = [](const eng::Value& value) { return value.isNull() || value.isString(); };
    std::vector<AssetsManager::Package> packages;
    for (const eng::Value& entry : list.asList()) {
        if (!entry.isMap() || !isTextOrMissing(entry["url"]) || !isTextOrMissing(entry["md5"]))
            return std::nullopt;
        if (entry["url"].isString())
            packages.push_back({{"url", entry["url"].asString()}, {"md5", entry["md5"].asString()}});
    }
    return packages;
}

} // namespace mf
