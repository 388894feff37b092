/*
 * Keeps several game processes in step with one server and one frozen clock. start() sets up the
 * server and hands out the accounts, after which runAct() sends one order per seat and frame and
 * waits for the report that follows. Between calls each living seat has one report that still
 * awaits its order; runFrame() and takeReport() both rely on that alternation. The traffic counts
 * of the relay in use decide when a seat may go on.
 */
#include "tests/support/game/crew/Conductor.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "server/Controls.h"
#include "server/coop/Relay.h"
#include "server/http/Authority.h"
#include "tests/support/Stage.h"
#include "tests/support/relay/ReferenceRelay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>

#include <sys/wait.h>

using namespace eng;

Conductor::Conductor() = default;

Conductor::~Conductor()
{
    // Done first, because a game still waiting for a held answer might not end, and waitpid()
    // below would block.
    if (server_)
        server().releaseAnswers();
    for (Seat& seat : seats_) {
        // kill() has already reaped this process; a second waitpid() would fail and leave status
        // at -1.
        if (seat.killed)
            continue;
        // The closed line is the signal to end: the game's receive() comes back empty and Player
        // throws Dismissed.
        seat.channel.close();
        int status = -1;
        waitpid(seat.process, &status, 0);
        EXPECT_EQ(status, 0) << "The game of uid " << seat.uid << " failed";
    }
}

void Conductor::addPlayer(pid_t process, Channel channel)
{
    seats_.push_back({process, std::move(channel)});
}

std::vector<int> Conductor::start(const std::string& folder, const std::vector<server::AccountSetup>& setups,
                                  bool referenceRelay)
{
    Clock::freezeAt(Stage::kStartTime);
    server_ = std::make_unique<server::Server>(
        server::ServerOptions{.dataFolder = folder + "world", .worldFolder = Files::assetRoot() + "world"});
    server().setClock(Clock::now);
    server().seedRandom(1);
    server().relay().setSilenceLimit(std::chrono::hours(1));
    const std::string settings = referenceRelay ? startReferenceRelay(folder) : server_->settingsFile().string();

    std::vector<int> uids;
    ValueList accounts;
    // Setup i belongs to seat i, so addPlayer() must have been called for each setup beforehand;
    // at() throws otherwise.
    for (std::size_t i = 0; i < setups.size(); ++i) {
        const server::Account account = server().createAccount(setups[i]);
        uids.push_back(seats_.at(i).uid = account.uid);
        accounts.push_back(ValueMap{{"uid", account.uid}, {"uuid", account.uuid}, {"password", account.password}});
    }
    // Every game gets its order before the first report is awaited, so the games start up side by
    // side.
    for (Seat& seat : seats_)
        seat.channel.send(Order{Order::Kind::Start}, toJson(ValueMap{{"settings", settings}, {"accounts", accounts}}));
    for (Seat& seat : seats_)
        takeReport(seat);
    return uids;
}

std::string Conductor::startReferenceRelay(const std::string& folder)
{
    const server::Authority authority(folder + "world/authority.pem");
    referenceRelay_ = std::make_unique<ReferenceRelay>(authority.contextFor("127.0.0.1"), folder + "relay.pem");
    // The games get a copy of the settings that differs in the socket host alone, so their other
    // requests still go to the server.
    Value settings = parseJson(Files::read(server_->settingsFile()).value()).value();
    settings.set("socket_host", referenceRelay_->host());
    const std::string file = folder + "settings.json";
    writeFileAtomically(file, toJson(settings));
    return file;
}

ValueList Conductor::runAct()
{
    const auto frameOfAll = [this](Order::Kind kind, const std::string& text) {
        // Time moves once per round, not once per seat, so all games see the same time in a frame.
        Clock::advance(Stage::kFrame);
        for (Seat& seat : seats_) {
            if (!seat.killed)
                runFrame(seat, kind, text);
        }
    };
    // A game that is done keeps running frames, and keeps reporting done, until the last one has
    // caught up.
    while (!std::ranges::all_of(seats_, [](const Seat& seat) { return seat.killed || seat.report.head.done; }))
        frameOfAll(Order::Kind::Frame, {});

    ValueList answers;
    // A killed seat contributes an empty value, so that an answer's index is still its seat
    // number.
    for (const Seat& seat : seats_)
        answers.push_back(seat.killed ? Value() : parseJson(seat.report.text).value().asList().front());
    frameOfAll(Order::Kind::LastFrame, toJson(answers));
    return answers;
}

server::RelayTraffic Conductor::traffic(const Seat& seat)
{
    return referenceRelay_ ? referenceRelay_->traffic(seat.uid) : server().relay().traffic(seat.uid);
}

void Conductor::runFrame(Seat& seat, Order::Kind kind, const std::string& text)
{
    // The test may have let the answer go since the game last reported.
    if (seat.report.head.busy && !waitsForHeldAnswer(seat)) {
        seat.channel.send(Order{Order::Kind::KeepWaiting});
        takeReport(seat);
    }

    const server::RelayTraffic relayed = traffic(seat);
    // Counts from a lost connection must not decide what is due on the next one.
    if (!relayed.connected)
        seat.queued.clear();
    seat.queued.push_back(relayed.queued);
    // With a delay of 2 the list holds three counts. Once 5, 6, 8 are in, 5 packets are due; when
    // 9 follows, 5 drops out and 6 are due. Without a delay only the newest count remains.
    while (seat.queued.size() > seat.delayFrames + 1)
        seat.queued.pop_front();
    // The limit also keeps what is sent during a frame from arriving within it.
    const std::size_t due = seat.queued.front();
    if (!referenceRelay_ && relayed.connected)
        server().relay().limitDelivery(seat.uid, due);

    seat.channel.send(Order{kind, due, relayed.connected}, text);
    takeReport(seat);
}

void Conductor::takeReport(Seat& seat)
{
    // Each check blocks for one report and, if the game is busy, orders it to report again. The
    // time limit is therefore looked at only between reports.
    awaitOthers("a game's background work", [&] {
        const auto report = seat.channel.receive<Report>();
        if (!report)
            throw std::runtime_error("The game of uid " + std::to_string(seat.uid) + " has ended");
        seat.report = *report;
        if (!report->head.busy || waitsForHeldAnswer(seat))
            return true;
        seat.channel.send(Order{Order::Kind::KeepWaiting});
        return false;
    });
    // The failure flag is kept per seat, so a game that goes on reporting failure is counted once.
    if (seat.report.head.failed && !std::exchange(seat.failed, true))
        ADD_FAILURE() << "The game of uid " << seat.uid << " reports a failure";

    // Waits until both ends agree that the socket is open or closed and, if open, that the relay
    // has received all that the game sent.
    const auto& socket = seat.report.head.socket;
    awaitOthers("the relay", [&] {
        const server::RelayTraffic relayed = traffic(seat);
        return relayed.connected == socket.open && (!socket.open || relayed.received == socket.sent);
    });
}

// Virtual time must pass while a game waits for an answer that the test holds back.
bool Conductor::waitsForHeldAnswer(const Seat& seat)
{
    // Asked only about busy games. The first one seen while an answer is held is taken to be the
    // one waiting for it, until no answer is held any more.
    if (server().heldAnswerCount() == 0)
        heldSeat_ = nullptr;
    else if (!heldSeat_)
        heldSeat_ = &seat;
    return heldSeat_ == &seat;
}

void Conductor::kill(std::size_t index)
{
    Seat& seat = seats_.at(index);
    ::kill(seat.process, SIGKILL);
    waitpid(seat.process, nullptr, 0);
    seat.killed = true;
    // Otherwise the other games' next frames could run before or after the loss is noticed,
    // depending on scheduling.
    awaitOthers("the relay to miss a killed game", [&] { return !traffic(seat).connected; });
}

void Conductor::cutOff(std::size_t index)
{
    const Seat& seat = seats_.at(index);
    server().relay().drop(seat.uid);
    awaitOthers("the relay to drop a socket", [&] { return !traffic(seat).connected; });
}
