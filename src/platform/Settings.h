// The values that differ between installations. Hosts are written "host" or "host:port".
#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct Settings {
    std::string apiHost;
    std::string stagingApiHost;
    std::string staticHost;
    std::string stagingStaticHost;
    std::string socketHost;
    std::string stagingSocketHost;
    std::string accountKey;
    std::string testAppId;
    std::string supportAddress;
    /// PEM text of the authorities that the game trusts; empty to trust the system's.
    std::string caBundle;
    /// Set by the command line, never by the file.
    bool debug = false;

    /// Reads a JSON object of texts ("api_host", "staging_api_host", ...); a missing member stays empty.
    /// Throws a one-line std::runtime_error when the file is unreadable or malformed.
    static Settings load(const std::filesystem::path& file);

    /// The settings that the platform was started with; all empty before that.
    static const Settings& current();
    /// Not thread-safe: call it before any worker runs.
    static void setCurrent(Settings settings);
};

} // namespace platform
