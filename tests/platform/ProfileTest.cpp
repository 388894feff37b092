/*
 * Checks how a profile folder is laid out, locked and chosen, and how settings are loaded from
 * JSON. The profile tests run on the fixture's started platform, while the settings tests only
 * load files from a temporary folder of their own. Errors are expected as a std::runtime_error
 * whose message fits on one line.
 */
#include "platform/Profile.h"
#include "engine/core/Files.h"
#include "tests/platform/PlatformTest.h"

#include <cstdlib>

using namespace platform;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

namespace {

// Matches a callable that throws; part is the text the message must contain, which is the
// offending path in most uses here.
auto failsWithOneLine(const std::string& part)
{
    return testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(part), Not(HasSubstr("\n"))));
}

using ProfileTest = PlatformTest;

TEST_F(ProfileTest, PutsTheCaBundleBesideTheWritableFolder)
{
    restart({.apiHost = "localhost:1", .caBundle = "line one\nline two\n"});

    EXPECT_EQ(eng::Files::writablePath(), folder.path() + "files/");
    EXPECT_TRUE(eng::Files::isDirectory(eng::Files::writablePath()));
    EXPECT_EQ(eng::Files::read(folder.path() + "app_data/ca-bundle.crt"), "line one\nline two\n");
    EXPECT_EQ(Settings::current().apiHost, "localhost:1");
}

TEST_F(ProfileTest, IsRefusedWhileInUseOrUnusable)
{
    // The second profile lives only inside the lambda, so a successful open lets go of the folder
    // again on return.
    const auto open = [&] { Profile second(folder.path()); };
    EXPECT_THAT(open, failsWithOneLine("already in use"));
    stop();
    EXPECT_NO_THROW(open());

    const auto file = folder.write("plain-file", "");
    EXPECT_THAT([&] { start(file, {}, desktop); }, failsWithOneLine(file));
}

TEST_F(ProfileTest, DefaultsToTheXdgDataFolder)
{
    setenv("HOME", "/home/nova", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Profile::defaultFolder(), "/data/tolvane");
    // The XDG rules call for absolute paths, so a relative value is ignored and the folder under
    // HOME is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_EQ(Profile::defaultFolder(), "/home/nova/.local/share/tolvane");
}

TEST(SettingsTest, ReadsEveryMember)
{
    const TempDir folder;
    const auto s = Settings::load(folder.write("settings.json", R"({
        "api_host": "a", "staging_api_host": "b", "static_host": "c", "staging_static_host": "d", "socket_host": "e",
        "staging_socket_host": "f", "account_key": "g", "test_app_id": "h", "support_address": "i", "ca_bundle": "j\n",
        "debug": true})"));

    // Each member has its own letter, so a swapped or missing one changes the joined text.
    EXPECT_EQ(s.apiHost + s.stagingApiHost + s.staticHost + s.stagingStaticHost + s.socketHost + s.stagingSocketHost +
                  s.accountKey + s.testAppId + s.supportAddress + s.caBundle,
              "abcdefghij\n");
    EXPECT_FALSE(s.debug);
}

TEST(SettingsTest, NamesTheFileThatIsWrong)
{
    const TempDir folder;
    for (const auto& file :
         {folder.path() + "missing.json", folder.path(), folder.write("cut.json", "{\n\"api_host\":"),
          folder.write("list.json", "[]"), folder.write("number.json", R"({"api_host": 1})")})
        EXPECT_THAT([&] { Settings::load(file); }, failsWithOneLine(file));
}

} // namespace
