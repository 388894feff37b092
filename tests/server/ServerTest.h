// The fixture of the tests that talk to a running server over HTTPS.
#pragma once

#include "server/Controls.h"
#include "server/Server.h"
#include "server/world/World.h"
#include "tests/support/ApiClient.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace server {

inline void PrintTo(const Json& value, std::ostream* stream)
{
    *stream << value.dump();
}

/// A number as a parameter's value.
inline std::string text(const Json& number)
{
    return number.dump();
}

inline std::string idList(const std::vector<int>& ids)
{
    const std::string list = Json::arrayOf(ids).dump();
    return list.substr(1, list.size() - 2);
}

/// The first row that has this value in that column; null when none has.
inline Json rowWith(const Json& table, const char* column, const Json& value)
{
    for (const Json& row : table) {
        if (row[column] == value)
            return row;
    }
    return {};
}

inline std::filesystem::path worldFolder()
{
    return projectRoot() + "content/world";
}

/// A logged-in player.
struct Player : Account, ApiClient {
    Json user() const { return get("mydata/user"); }
    Json unit(int userUnitId) const { return rowWith(get("unit/unitmap"), "id", userUnitId); }

    Reply attempt(int stageId, const char* mode = "soloplay") const
    {
        return tryPost("quest/stage_attempt", {{"stage_id", text(stageId)}, {"quest_mode", mode}});
    }

    Json battle(int stageId, const std::vector<int>& uids = {}) const
    {
        return get("quest/stage_battle", {{"stage_id", text(stageId)}, {"uids", idList(uids)}});
    }

    /// A completion's parameters: a slow win without party or loot, but for `changes`.
    static Params report(int stageId, Params::Values changes = {})
    {
        changes.insert({{"stage_id", text(stageId)},
                        {"quest_mode", "soloplay"},
                        {"mini_game_game_item_ids", ""},
                        {"mini_game_quantities", ""},
                        {"speed_clear", "99"},
                        {"user_unit_ids", ""}});
        return Params(std::move(changes));
    }

    Json play(int stageId, Params::Values changes = {}) const
    {
        post("quest/stage_attempt", {{"stage_id", text(stageId)}, {"quest_mode", "soloplay"}});
        battle(stageId);
        return post("quest/stage_complete", report(stageId, std::move(changes)));
    }
};

class ServerTest : public testing::Test {
protected:
    /// A Wednesday, at noon.
    static constexpr Time kStart = 1'925'035'200;

    explicit ServerTest(bool debug = false)
        : options_{.dataFolder = folder_.path(), .worldFolder = worldFolder(), .debug = debug}
    {
        restart();
    }

    static const World& world()
    {
        static const World loaded = World::load(worldFolder());
        return loaded;
    }

    void restart()
    {
        server_.reset();
        server_ = std::make_unique<Server>(options_);
        controls().setTime(kStart);
        controls().seedRandom(1);
    }

    Controls& controls() { return server_->controls(); }
    ApiClient stranger() const { return ApiClient(server_->settingsFile()); }

    Player newPlayer(const AccountSetup& setup = {})
    {
        Player player{controls().createAccount(setup), stranger()};
        player.post("access/login", player.identity(player.uuid, player.password));
        return player;
    }

    /// Every row of every table, to show that nothing at all has changed.
    std::string storedRows();

    TempDir folder_;
    ServerOptions options_;
    std::unique_ptr<Server> server_;
};

} // namespace server
