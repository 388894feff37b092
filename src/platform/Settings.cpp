/*
 * Reads installation settings from a JSON file and keeps one set current for the whole process.
 * Loading walks a table that pairs each JSON name with a string member, so unknown names are
 * ignored. Loading does not make the result current; setCurrent does that.
 */
#include "platform/Settings.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <stdexcept>
#include <utility>

namespace platform {

namespace {

// A new text setting needs a row here to be read. debug has none, which keeps the file from
// setting it.
constexpr std::pair<const char*, std::string Settings::*> kMembers[] = {
    {"api_host", &Settings::apiHost},
    {"staging_api_host", &Settings::stagingApiHost},
    {"static_host", &Settings::staticHost},
    {"staging_static_host", &Settings::stagingStaticHost},
    {"socket_host", &Settings::socketHost},
    {"staging_socket_host", &Settings::stagingSocketHost},
    {"account_key", &Settings::accountKey},
    {"test_app_id", &Settings::testAppId},
    {"support_address", &Settings::supportAddress},
    {"ca_bundle", &Settings::caBundle},
};

Settings& currentSettings()
{
    // Never destroyed: a worker may still read a host while the process ends.
    static auto* settings = new Settings;
    return *settings;
}

} // namespace

Settings Settings::load(const std::filesystem::path& file)
{
    const auto text = file.empty() ? std::nullopt : eng::Files::read(std::filesystem::absolute(file));
    if (!text)
        throw std::runtime_error("Cannot read the settings file " + file.string());
    // Text that does not parse becomes an empty value and fails the same test as JSON of another
    // type.
    const auto json = eng::parseJson(*text).value_or(eng::Value());
    if (!json.isMap())
        throw std::runtime_error("The settings file " + file.string() + " is not a JSON object");

    Settings settings;
    for (const auto& [name, member] : kMembers) {
        if (json.has(name) && !json[name].isString())
            throw std::runtime_error("In the settings file " + file.string() + ", \"" + name + "\" is not a text");
        settings.*member = json[name].asString();
    }
    return settings;
}

const Settings& Settings::current()
{
    return currentSettings();
}

void Settings::setCurrent(Settings settings)
{
    // Assigned in place, so references from current() show the new values.
    currentSettings() = std::move(settings);
}

} // namespace platform
