/*
 * Exercises the co-op rooms directly, without a server or sockets. A player first reserves a seat,
 * by passcode or in a public room, and is then admitted when the socket joins. Time is passed in
 * as an argument, so a reservation can run out without waiting.
 */
#include "server/coop/Rooms.h"

#include "server/core/Refusal.h"

#include <gmock/gmock.h>

#include <functional>

namespace server {
namespace {

constexpr int kHost = 1;
constexpr int kStage = 1100;
constexpr Time kNow = 1000;

std::string refusalOf(const std::function<void()>& request)
{
    // Turns a refusal into its action text so that it can be compared; exceptions of other types
    // pass through and fail the test.
    try {
        request();
    } catch (const Refusal& refusal) {
        return refusal.data()["action"].asString();
    }
    return "not refused";
}

TEST(CoopRooms, APrivateRoomSeatsFourWhoKnowItsPasscode)
{
    Rooms rooms;
    const Room room = rooms.open(kHost, kStage, RoomKind::Private, kNow);
    EXPECT_THAT(room.passcode, testing::MatchesRegex("[A-Z0-9]{5}"));
    EXPECT_EQ(refusalOf([&] { rooms.reservePublic(2, kNow); }), "no_open_room");
    EXPECT_EQ(refusalOf([&] { rooms.reservePrivate(2, "", kNow); }), "invalid_password");

    // Player 4 asks twice and must not take a second seat. The host with 2, 3 and 4 makes four, so
    // player 5 is turned away until 3 leaves.
    for (const int uid : {2, 3, 4, 4})
        EXPECT_EQ(rooms.reservePrivate(uid, room.passcode, kNow).id, room.id);
    EXPECT_EQ(refusalOf([&] { rooms.reservePrivate(5, room.passcode, kNow); }), "room_full");
    rooms.leave(3, room.id);
    EXPECT_EQ(rooms.reservePrivate(5, room.passcode, kNow).hostUid, kHost);

    EXPECT_THROW(rooms.close(2, room.id), Refusal);
    rooms.close(kHost, room.id);
    EXPECT_EQ(refusalOf([&] { rooms.find(room.passcode, kNow); }), "invalid_password");
}

TEST(CoopRooms, ASeatIsFreedWhenItsSocketNeverJoins)
{
    // One second past the reservation time, so seats that were reserved but never joined have
    // lapsed.
    constexpr Time kLater = kNow + Rooms::kReservationSeconds + 1;
    Rooms rooms;
    const Room abandoned = rooms.open(9, kStage, RoomKind::Public, kNow);
    const Room room = rooms.open(kHost, kStage, RoomKind::Public, kNow);
    rooms.admit(kHost, room.id);
    for (const int uid : {2, 3, 4})
        EXPECT_EQ(rooms.reservePublic(uid, kNow).id, room.id) << "a host who is listening comes first";
    rooms.admit(2, room.id);

    // Players 3 and 4 never joined, which frees room for 5, whereas 2 was admitted and keeps the
    // seat. This call brings in the later time, which admit is not given, so it has to come before
    // the checks on 3 and 9.
    EXPECT_EQ(rooms.reservePublic(5, kLater).id, room.id);
    EXPECT_EQ(rooms.admit(2, room.id), Rooms::Admission::Admitted);
    EXPECT_EQ(rooms.admit(3, room.id), Rooms::Admission::NoSeat);
    EXPECT_EQ(rooms.admit(9, abandoned.id), Rooms::Admission::HostGone);
    EXPECT_EQ(refusalOf([&] { rooms.reservePublic(kHost, kLater); }), "no_open_room") << "not the own room";
}

} // namespace
} // namespace server
