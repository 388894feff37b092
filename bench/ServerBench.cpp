// How long a player waits for an answer while 50 play at once on loopback. As in the game, every request opens a
// TLS connection of its own, and that is part of the time. Each player pauses 0 to 400 ms between requests, which
// is many times busier than anyone can play.

#include "server/Controls.h"
#include "server/Server.h"
#include "tests/support/ApiClient.h"
#include "tests/support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <iostream>
#include <thread>
#include <vector>

namespace {

using server::Json;
using server::Method;

constexpr int kPlayers = 50;
constexpr int kRounds = 5;
constexpr int kLongestPauseMs = 400;

// One client with its own account, connection settings and random numbers. A single thread plays
// it, so times_ needs no lock.
class Player {
public:
    // The members are initialised in the order of their declaration. account_ must stay ahead of
    // random_, which takes its seed from the uid, so that players pause differently.
    Player(const server::Server& server, server::Account account)
        : account_(std::move(account)), client_(server.settingsFile()),
          random_(static_cast<std::uint32_t>(account_.uid))
    {
    }

    /// Gives the milliseconds that each request took.
    std::vector<double> play()
    {
        // A player makes 2 requests here and 7 in each round, 37 in all. Fifty players give 1850
        // times.
        request(Method::Post, "access/login", client_.identity(account_.uuid, account_.password));
        request(Method::Get, "data/user_master");
        for (int round = 0; round < kRounds; ++round) {
            playMission();
            summonAndEnhance();
            request(Method::Get, "friend/friends");
        }
        return times_;
    }

private:
    void playMission()
    {
        const Json ally = request(Method::Get, "quest/ally", {{"stage_id", "101"}}).at(0);
        request(Method::Post, "quest/stage_attempt", {{"stage_id", "101"}, {"quest_mode", "soloplay"}});
        request(Method::Get, "quest/stage_battle", {{"stage_id", "101"}, {"uids", ""}});
        // Each squad id is followed by a comma, which leaves the end open for the ally: ids 5, 6
        // and 7 with ally 9 give "5,6,7,9".
        std::string party;
        for (const int id : account_.squadIds)
            party += std::to_string(id) + ",";
        request(Method::Post, "quest/stage_complete",
                {{"stage_id", "101"},
                 {"quest_mode", "soloplay"},
                 {"mini_game_game_item_ids", "23"},
                 {"mini_game_quantities", "40"},
                 {"speed_clear", "4"},
                 {"user_unit_ids", party + ally["user_unit"]["id"].dump()}});
    }

    void summonAndEnhance()
    {
        // The last unit summoned becomes the material for the squad's first unit, so the squad
        // itself is never used up.
        const Json units = request(Method::Post, "shop/summon", {{"gacha_item_id", "101"}})["user_unit"];
        request(Method::Post, "unit/enhance",
                {{"target", std::to_string(account_.squadIds.front())},
                 {"material", units.elements().back()["id"].dump()},
                 {"tutorial", "0"}});
    }

    Json request(Method method, const std::string& path, const server::Params& params = {})
    {
        // The pause ends before the clock starts, so it spaces the requests out without counting
        // as waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(random_.between(0, kLongestPauseMs)));
        const auto start = std::chrono::steady_clock::now();
        Json data = method == Method::Get ? client_.get(path, params) : client_.post(path, params);
        // A request that throws adds no time. Its exception ends play() and comes out of the
        // future in main().
        times_.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        return data;
    }

    server::Account account_;
    ApiClient client_;
    server::Random random_;
    std::vector<double> times_;
};

} // namespace

int main()
{
    // Done before other threads start, because libcurl's global set-up may not be safe beside
    // them.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Declared before the server, so the folder outlives it.
    const TempDir folder;
    server::Server server({.dataFolder = folder.path(), .worldFolder = projectRoot() + "content/world"});
    // With the four starting units a player owns 34 of 100, which leaves room for what the rounds
    // summon.
    const server::AccountSetup setup{
        .units = std::vector(30, server::AccountSetup::Unit{1}), .credits = 1'000'000, .prism = 1000, .maxUnit = 100};
    // Filled completely before any thread starts, because the threads keep pointers to the players
    // and a growing vector would move them.
    std::vector<Player> players;
    for (int i = 0; i < kPlayers; ++i)
        players.emplace_back(server, server.controls().createAccount(setup));

    std::vector<std::future<std::vector<double>>> playing;
    // Without the async policy, a player might not run until get() is called, and they would play
    // one after another.
    for (Player& player : players)
        playing.push_back(std::async(std::launch::async, &Player::play, &player));
    std::vector<double> times;
    for (auto& player : playing)
        std::ranges::copy(player.get(), std::back_inserter(times));

    // Of 1850 sorted times, the median is at index 925 and the 99th percentile at 1831.
    std::ranges::sort(times);
    std::cout << "server_median_ms " << times[times.size() / 2] << '\n';
    std::cout << "server_p99_ms " << times[times.size() * 99 / 100] << '\n';
}
