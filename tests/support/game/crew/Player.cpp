/*
 * Ties a game's frames to the conductor's orders. settle() reports, repeats the report for as long
 * as it is told to keep waiting, and returns once the socket has received what the order names.
 * finishAct() steps on with its answer in hand until a last frame delivers everyone's.
 */
#include "tests/support/game/crew/Player.h"

#include "engine/core/Json.h"
#include "engine/core/Workers.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace eng;
using networkex::WebSocket;

Player::Player(JourneyOptions options, Channel& channel, std::size_t seat)
    : Journey(std::move(options)), channel_(channel), seat_(seat)
{
}

ValueList Player::finishAct(const Value& answer)
{
    checkAssets();
    // Wrapped in a list of one, which the conductor unwraps again with front().
    answer_ = toJson(ValueList{answer});
    while (answer_)
        step();
    return allAnswers_.asList();
}

Channel::Note<Order> Player::report()
{
    // Work that outlasts the two milliseconds is reported as busy, and the conductor asks again.
    const bool busy = !Workers::waitUntilIdle(std::chrono::milliseconds(2));
    const bool failed = testing::Test::HasFailure();
    // The conductor may kill this process at any moment from now on.
    if (failed)
        std::fflush(nullptr);
    channel_.send(Report{answer_.has_value(), busy, failed, WebSocket::newestTraffic()}, answer_.value_or(""));
    const auto order = channel_.receive<Order>();
    if (!order)
        throw Dismissed();
    return *order;
}

void Player::settle()
{
    Channel::Note<Order> order = report();
    while (order.head.kind == Order::Kind::KeepWaiting)
        order = report();

    awaitOthers("the relay's packets", [&head = order.head] {
        const WebSocket::Traffic socket = WebSocket::newestTraffic();
        // A socket that closes meanwhile ends the wait too, since no more packets can come through
        // it.
        return head.connected ? socket.received >= head.packets || !socket.open : !socket.open;
    });
    if (order.head.kind == Order::Kind::LastFrame) {
        // Ends the loop in finishAct(), and makes the next report say that the new act's part is
        // not done.
        answer_.reset();
        allAnswers_ = parseJson(order.text).value();
    }
}

void Player::frameStepped()
{
    if (everyFrame)
        everyFrame();
}
