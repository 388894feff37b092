/*
 * Six client threads summon without pause from a server run as a child process, which is killed
 * five times over one data folder. The threads count the summons that were answered. Afterwards
 * the fixture's own server is restarted, and the stored units and wallets are compared with those
 * counts.
 */
#include "tests/server/ServerTest.h"

#include <Poco/PipeStream.h>
#include <Poco/Process.h>

#include <atomic>
#include <thread>

namespace server {
namespace {

constexpr int kPlayers = 6;
constexpr int kKills = 5;
constexpr int kAnswersBeforeAKill = 30;
constexpr int kStartingPrism = 100'000;
constexpr int kSingleSummonId = 101;

/// The real program, serving from its construction until it is killed by its destruction.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& dataFolder)
        : handle_(
              Poco::Process::launch(std::filesystem::read_symlink("/proc/self/exe").replace_filename("tolvane-server"),
                                    {"--data", dataFolder, "--world", worldFolder()}, nullptr, &output_, nullptr))
    {
        std::string greeting;
        // Blocks until the child prints its first line, so that no client is started before the
        // server is up.
        Poco::PipeInputStream stream(output_);
        std::getline(stream, greeting);
        EXPECT_TRUE(greeting.starts_with("Serving"));
    }

    ~ServerProcess()
    {
        Poco::Process::kill(handle_.id());
        handle_.wait();
    }

private:
    Poco::Pipe output_;
    Poco::ProcessHandle handle_;
};

using Kill = ServerTest;

// A summon writes to the wallet, the units, the collection and the goals, so a half-done one shows.
TEST_F(Kill, InTheMiddleOfWritesLosesNoAnsweredSummonAndLeavesNoneHalfDone)
{
    std::vector<Account> accounts;
    for (int i = 0; i < kPlayers; ++i)
        accounts.push_back(controls().createAccount({.prism = kStartingPrism}));
    const std::size_t startingUnits = controls().playerData(accounts[0].uid)["unit"]["user_unit"].size();
    server_.reset();

    // Each element is written by one thread per round and read after the threads are joined, so it
    // needs no atomic.
    std::array<std::size_t, kPlayers> answered{};
    for (int kill = 0; kill < kKills; ++kill) {
        std::atomic<int> answers = 0;
        std::atomic<int> gaveUp = 0;
        // Declared before process and therefore destroyed after it: the server dies while the
        // threads still post, their requests then fail, and the joins can finish.
        std::vector<std::jthread> players;
        const ServerProcess process(folder_.path());
        for (std::size_t i = 0; i < kPlayers; ++i) {
            players.emplace_back([&, i, client = ApiClient(Server::settingsFileIn(folder_.path()))] {
                client.tryPost("access/login", client.identity(accounts[i].uuid, accounts[i].password));
                for (; client.tryPost("shop/summon", {{"gacha_item_id", text(kSingleSummonId)}}).succeeded(); ++answers)
                    ++answered[i];
                ++gaveUp;
            });
        }
        // A failed request raises gaveUp and ends a wait that might otherwise spin forever.
        while (answers < kAnswersBeforeAKill && gaveUp == 0)
            std::this_thread::yield();
        ASSERT_EQ(gaveUp, 0);
    }

    restart();
    for (std::size_t i = 0; i < kPlayers; ++i) {
        const Json data = controls().playerData(accounts[i].uid);
        const std::size_t summoned = data["unit"]["user_unit"].size() - startingUnits;
        EXPECT_GE(summoned, answered[i]);
        // A kill can swallow one answer per player whose summon was already stored, so 40 answers
        // allow 40 to 45 summons after five kills.
        EXPECT_LE(summoned, answered[i] + kKills);
        EXPECT_EQ(data["user"]["user"]["wallet_point"],
                  kStartingPrism - static_cast<int>(summoned) * world().summons.at(kSingleSummonId).price);
    }
}

} // namespace
} // namespace server
