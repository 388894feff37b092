// The folder that holds everything one player keeps on this machine. It is locked for as long as this object lives,
// so that two games never write to the same files.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

class Profile {
public:
    /// Creates the folder if need be. Throws a one-line std::runtime_error when it can't, or when it is in use.
    explicit Profile(const std::filesystem::path& folder);
    ~Profile();
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;

    /// "tolvane" under the XDG data folder.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& folder() const { return folder_; }
    /// The game's own files: an absolute path that ends in "files/".
    std::string writablePath() const;
    /// A file of the platform's, in "app_data" beside the game's files.
    std::filesystem::path dataFile(const std::string& name) const;
    std::filesystem::path caBundlePath() const { return dataFile("ca-bundle.crt"); }

    /// Puts the PEM text where the HTTP client looks for it; an empty text installs the system's authorities.
    void installCaBundle(const std::string& pem) const;

private:
    std::filesystem::path folder_;
    int lockFile_ = -1;
};

} // namespace platform
