// The test's own process in a crew (Crew.h). It runs the server, and has the games run each frame one after another.
// Before a game's frame everything sent so far has reached the relay, and the game has received exactly what is due
// to it, so that a journey takes the same course however the processes are scheduled.
#pragma once

#include "engine/core/Value.h"
#include "server/AccountSetup.h"
#include "server/Server.h"
#include "server/coop/RelayTraffic.h"
#include "tests/support/game/crew/Channel.h"

#include <deque>
#include <memory>

#include <sys/types.h>

class ReferenceRelay;

class Conductor {
public:
    Conductor();
    /// Ends the games, and fails the test for each that did not end well.
    ~Conductor();

    void addPlayer(pid_t process, Channel channel);
    /// For a newly forked game, which has inherited the lines to the earlier ones.
    void forgetPlayers() { seats_.clear(); }
    /// Starts the server, makes the accounts and sends them to the games. Returns the uids.
    std::vector<int> start(const std::string& folder, const std::vector<server::AccountSetup>& setups,
                           bool referenceRelay);

    /// Runs frames until every game has done its part, and returns their answers. Throws when one has failed.
    eng::ValueList runAct();
    server::Controls& server() { return server_->controls(); }
    void kill(std::size_t seat);
    void cutOff(std::size_t seat);
    void delay(std::size_t seat, std::size_t frames) { seats_.at(seat).delayFrames = frames; }

private:
    struct Seat {
        pid_t process;
        Channel channel;
        int uid = 0;
        bool killed = false;
        bool failed = false;
        Channel::Note<Report> report{};
        std::size_t delayFrames = 0;
        /// How many packets were queued for the socket at each of the latest frames, oldest first.
        std::deque<std::size_t> queued{};
    };

    std::string startReferenceRelay(const std::string& folder);
    server::RelayTraffic traffic(const Seat& seat);
    void runFrame(Seat& seat, Order::Kind kind, const std::string& text);
    void takeReport(Seat& seat);
    bool waitsForHeldAnswer(const Seat& seat);

    std::deque<Seat> seats_;
    const Seat* heldSeat_ = nullptr;
    std::unique_ptr<server::Server> server_;
    std::unique_ptr<ReferenceRelay> referenceRelay_;
};
