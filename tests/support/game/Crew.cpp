/*
 * Splits the test into one process per account plus the conductor, which keeps the server. The
 * constructor returns in each of them, and an empty `channel_` marks the conductor's. The acts all
 * come down to `askAll`: the conductor runs the act there, while a game plays its part and gets
 * everybody's answers back. Since all processes run the same test body, they must reach the same
 * acts in the same order.
 */
#include "tests/support/game/Crew.h"

#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

using namespace eng;

Crew::Crew(const std::vector<server::AccountSetup>& accounts, RelayKind relay)
{
    // The server's threads start only after the last fork.
    for (std::size_t seat = 0; seat < accounts.size(); ++seat) {
        auto [conductorEnd, playerEnd] = Channel::makePair();
        // Text still in the buffers would be copied by the fork and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (child == 0) {
            conductorEnd.close();
            becomePlayer(seat, std::move(playerEnd));
            // Leaves the loop, so that a game forks no further games and never starts a server.
            return;
        }
        conductor_.addPlayer(child, std::move(conductorEnd));
    }
    uids_ = conductor_.start(folder_.path(), accounts, relay == RelayKind::Reference);
}

Crew::~Crew()
{
    if (!channel_)
        return;
    // The conductor waits for one more report, and answers it by closing the line.
    askAll([](Player&) { return Value(); });
    endProcess();
}

void Crew::becomePlayer(std::size_t seat, Channel channel)
{
    conductor_.forgetPlayers();
    channel_.emplace(std::move(channel));
    // A killed game never removes its temporary folders, so it makes them inside ours.
    setenv("TMPDIR", folder_.path().c_str(), 1);
    // Blocks until the conductor sends the accounts and the settings file; without an order there
    // is nothing to play.
    const auto start = channel_->receive<Order>();
    if (!start)
        endProcess();
    try {
        const Value setup = parseJson(start->text).value();
        // Every seat's uid is kept, so `uid` and `size` answer alike in each process, but only the
        // own account is used.
        for (const Value& account : setup["accounts"].asList())
            uids_.push_back(account["uid"].asInt());

        JourneyOptions options;
        options.settingsFile = setup["settings"].asString();
        player_ = std::make_unique<Player>(options, *channel_, seat);
        const Value& own = setup["accounts"].asList().at(seat);
        player_->useAccount({uid(seat), own["uuid"].asString(), own["password"].asString(), {}, {}, {}});
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
        endProcess();
    }
}

void Crew::endProcess()
{
    player_.reset();
    std::fflush(nullptr);
    // Leaves before the members are destroyed: the destructor of `folder_` would delete the folder
    // that the other processes still use. The exit status carries this game's test failures to its
    // parent.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

ValueList Crew::askAll(const Question& question)
{
    if (!channel_)
        return conductor_.runAct();

    const std::string who = "seat " + std::to_string(player_->seat());
    SCOPED_TRACE(who);
    bool hasBegun = false;
    try {
        // Nothing happens before the conductor has done what stands between the acts.
        player_->step();
        hasBegun = true;
        return player_->finishAct(question(*player_));
    } catch (const Player::Dismissed&) {
        // A game dismissed while it waited for the act to begin has nothing to show; one stopped
        // in the middle of its part leaves a picture.
        if (hasBegun)
            player_->screenshot("failure-" + std::to_string(player_->seat()));
    } catch (const std::exception& error) {
        ADD_FAILURE() << error.what();
    }
    // Reached only after a failure or a dismissal, so `askAll` returns in a game only with
    // answers.
    endProcess();
}

Value Crew::ask(std::size_t seat, const Question& question)
{
    // The other seats still take part and answer null: with two games, asking seat 1 yields {null,
    // answer}, and `at` picks the second.
    return askAll([&](Player& player) { return player.seat() == seat ? question(player) : Value(); }).at(seat);
}

void Crew::all(const Part& part)
{
    askAll([&](Player& player) {
        part(player);
        return Value();
    });
}

void Crew::one(std::size_t seat, const Part& part)
{
    all([&](Player& player) {
        if (player.seat() == seat)
            part(player);
    });
}

void Crew::onServer(const std::function<void(server::Controls&)>& work)
{
    // The test body runs in the games too, but only the conductor has the server, so they pass
    // over this.
    if (!channel_)
        work(conductor_.server());
}

void Crew::kill(std::size_t seat)
{
    if (!channel_)
        conductor_.kill(seat);
}

void Crew::cutOff(std::size_t seat)
{
    if (!channel_)
        conductor_.cutOff(seat);
}

void Crew::delay(std::size_t seat, float seconds)
{
    // The conductor counts in whole frames, so the delay is rounded to the nearest one.
    if (!channel_)
        conductor_.delay(seat, std::lround(seconds / Stage::kFrame));
}
