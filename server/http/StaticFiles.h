#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace server {

/// The static web root: the asset packages in its "assets" folder, and the version file that lists them.
class StaticFiles {
public:
    explicit StaticFiles(const std::filesystem::path& folder);

    /// Nothing for a path that is missing or leads out of the folder.
    std::optional<std::string> read(const std::string& path) const;
    /// Stores a zip archive under "assets/" + url and lists it.
    void publishPackage(const std::string& url, const std::string& archive);

private:
    void listPackages();

    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::string manifest_;
};

} // namespace server
