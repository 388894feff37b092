// Several games, each in a process of its own, that step together in virtual time against one server.
//
// The constructor forks, and from then on the test's body runs in every process. It is a row of acts, each of which
// says who does what; the other games let the same frames pass meanwhile:
//
//     Crew crew({{.name = "Ada"}, {.name = "Bo"}});
//     const auto passcode = crew.ask(0, [](Player& host) { ...; return text; }).asString();
//     crew.one(1, [&](Player& guest) { guest.type(passcode); });
//     crew.onServer([&](server::Controls& server) { EXPECT_EQ(server.requestCount("..."), 1); });
//
// An answer reaches every process; whatever else an act changes stays in its own. The test's process must not have had
// a Stage or a Journey.
#pragma once

#include "tests/support/game/crew/Conductor.h"
#include "tests/support/game/crew/Player.h"

class Crew {
public:
    enum class RelayKind { Own, Reference };
    using Part = std::function<void(Player&)>;
    using Question = std::function<eng::Value(Player&)>;

    /// One game for each account. None has been started yet (`Journey::startAt`).
    explicit Crew(const std::vector<server::AccountSetup>& accounts, RelayKind relay = RelayKind::Own);
    /// In a game's process this ends the process.
    ~Crew();

    std::size_t size() const { return uids_.size(); }
    int uid(std::size_t seat) const { return uids_.at(seat); }

    // Acts. Each ends when its last player has finished.

    void one(std::size_t seat, const Part& part);
    void all(const Part& part);
    eng::Value ask(std::size_t seat, const Question& question);
    /// By seat; null for a killed game.
    eng::ValueList askAll(const Question& question);

    // Between acts, while time stands still

    void onServer(const std::function<void(server::Controls&)>& work);
    /// Kills the game's process, as a crash would.
    void kill(std::size_t seat);
    /// Cuts the game's co-op connection.
    void cutOff(std::size_t seat);
    /// From now on, what the relay sends to this game arrives that much later.
    void delay(std::size_t seat, float seconds);

private:
    void becomePlayer(std::size_t seat, Channel channel);
    [[noreturn]] void endProcess();

    TempDir folder_;
    std::vector<int> uids_;
    Conductor conductor_;
    // Set only in a game's process.
    std::optional<Channel> channel_;
    std::unique_ptr<Player> player_;
};
