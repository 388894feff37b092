/*
 * Starts, stops and restarts real servers and checks what a client gets from them: settings to
 * connect with, reasons for a failed start, static files. A folder can be served by one server at
 * a time, so a test that needs a second server to start resets server_ first or uses another
 * folder. The last two tests steer single answers through Controls and ask from a second thread
 * while an answer is held.
 */
#include "tests/server/ServerTest.h"

#include "server/LocalWorld.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using Serving = ServerTest;

// Empty when the server starts, and that server is stopped again on return. Only a StartError
// becomes text; another exception reaches the calling test.
std::string startError(const ServerOptions& options)
{
    try {
        const Server server(options);
        return {};
    } catch (const StartError& error) {
        return error.what();
    }
}

TEST_F(Serving, ASecondStartKeepsThePortAndTheKeysWhichOnlyTheOwnerCanRead)
{
    const std::string settings = readFile(server_->settingsFile());
    // Built from the first start's settings and used again after the restart, so its success there
    // shows that port and keys still match.
    const ApiClient client = stranger();
    client.get("data/version");
    restart();
    EXPECT_EQ(readFile(server_->settingsFile()), settings);
    EXPECT_TRUE(client.tryGet("data/version").succeeded());
    EXPECT_EQ(settings.find("PRIVATE KEY"), std::string::npos);
    EXPECT_EQ(fs::status(folder_.path() + "authority.pem").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Serving, AWorldThatIsServedIsJoined)
{
    const LocalWorld joined(options_);
    EXPECT_EQ(joined.server(), nullptr);
    EXPECT_TRUE(ApiClient(joined.settingsFile()).tryGet("data/version").succeeded());
    server_.reset();
    EXPECT_NE(LocalWorld(options_).server(), nullptr);
}

TEST_F(Serving, ARememberedPortThatIsTakenGivesWayToAFreeOne)
{
    const TempDir elsewhere;
    // Read before the reset, after which there is no server to ask. The squatter has its own
    // folder, so that restart() meets a taken port and not a served folder.
    const std::uint16_t port = server_->port();
    server_.reset();
    const Server squatter({.dataFolder = elsewhere.path(), .worldFolder = worldFolder(), .port = port});
    restart();
    EXPECT_NE(server_->port(), port);
    EXPECT_TRUE(stranger().tryGet("data/version").succeeded());
}

TEST_F(Serving, AFailedStartSaysWhyInOneLine)
{
    const TempDir elsewhere;
    const std::string file = elsewhere.write("file", "");
    // Each case breaks one thing: a port in use, a folder below a plain file, a world folder
    // without world files, and a data folder that this test's own server still holds.
    const std::pair<ServerOptions, std::string> cases[] = {
        {{.dataFolder = elsewhere.path(), .worldFolder = worldFolder(), .port = server_->port()},
         "cannot listen on 127.0.0.1:" + text(server_->port()) + ": Address already in use"},
        {{.dataFolder = file + "/world", .worldFolder = worldFolder()}, "cannot create " + file},
        {{.dataFolder = elsewhere.path(), .worldFolder = elsewhere.path()}, ".json"},
        {options_, "already being served"},
    };
    for (const auto& [options, reason] : cases)
        EXPECT_THAT(startError(options), AllOf(HasSubstr(reason), Not(HasSubstr("\n"))));
}

TEST_F(Serving, TheCertificateIsIssuedForTheHostListenedOn)
{
    options_.host = "localhost";
    restart();
    EXPECT_THAT(readFile(server_->settingsFile()), HasSubstr("\"api_host\":\"localhost:"));
    EXPECT_TRUE(stranger().tryGet("data/version").succeeded());
}

TEST_F(Serving, PublishedPackagesAreListedAndNothingElseLeavesTheFolder)
{
    const auto fetch = [&](const std::string& path) { return stranger().exchange("/web/static/" + path); };
    // The length is given because of the zero byte, at which a plain C string would end after
    // "PK".
    const std::string archive("PK\0bytes", 8);
    controls().publishAssetPackage("units/new.zip", archive);
    const std::string manifest = fetch("version.manifest").body;
    EXPECT_EQ(Json::parse(manifest)["packages"],
              Json::array({Json::object({{"url", "units/new.zip"}, {"md5", md5Hex(archive)}})}));
    EXPECT_EQ(fetch("assets/units/new.zip?v=1").body, archive);
    restart();
    EXPECT_EQ(fetch("version.manifest").body, manifest);

    const std::string key = folder_.path() + "account.key";
    fs::create_symlink(key, folder_.path() + "static/link");
    // In turn: climbing out of the folder, the same percent-encoded, a full path, a link to a file
    // outside, a folder, and an escape that is not hexadecimal.
    for (const std::string& path :
         std::vector<std::string>{"../account.key", "%2e%2e%2faccount.key", key, "link", "assets", "%zz"})
        EXPECT_EQ(fetch(path).status, 404) << path;
}

TEST_F(Serving, AnswersCanBeRefusedFailedAndHeld)
{
    const Player player = newPlayer({.prism = 10});
    controls().refuseNext("quest/continue", "Not now.", "wait");
    controls().failNext("quest/continue", 400);
    EXPECT_EQ(player.tryPost("quest/continue").data()["message"], "Not now.");
    EXPECT_EQ(player.tryPost("quest/continue").status, 400);

    controls().holdAnswers("quest/continue");
    auto held = std::async([&] { return player.tryPost("quest/continue"); });
    while (controls().heldAnswerCount() == 0)
        std::this_thread::yield();
    // Of 10 prism 5 are gone while the answer is still held: the request has already taken effect,
    // and the two before it cost nothing.
    EXPECT_EQ(controls().user(player.uid)["wallet_point"], 5);
    controls().releaseAnswers();
    EXPECT_TRUE(held.get().succeeded());
    EXPECT_EQ(controls().requestCount("quest/continue"), 3);
}

TEST_F(Serving, StopsWhileAnAnswerIsHeld)
{
    controls().holdAnswers("data/version");
    // The client is made here and kept by the task, so the other thread does not touch server_
    // while it is being reset.
    auto held = std::async([client = stranger()] { return client.tryGet("data/version"); });
    while (controls().heldAnswerCount() == 0)
        std::this_thread::yield();
    server_.reset();
    EXPECT_EQ(held.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

} // namespace
} // namespace server
