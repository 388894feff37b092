/*
 * Keeps the list of co-op rooms and decides who gets a seat. A seat starts as a timed reservation
 * and becomes lasting when admit clears its time; it then stays until leave. Each public method
 * locks the mutex, and the private helpers rely on that. No timer runs: old reservations are swept
 * by the calls that are given the time, and a room goes with its last seat.
 */
#include "server/coop/Rooms.h"

#include "server/core/Refusal.h"
#include "server/core/Secrets.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kRoomIdLength = 16;
constexpr std::size_t kPasscodeLength = 5;

} // namespace

Room Rooms::open(int hostUid, int stageId, RoomKind kind, Time now)
{
    const std::lock_guard lock(mutex_);
    expireReservations(now);
    std::string passcode = randomCode(kPasscodeLength);
    // Closed rooms count as well: a lookup stops at the first match, so a duplicate could hide the
    // newer room.
    while (withPasscode(passcode))
        passcode = randomCode(kPasscodeLength);
    // The entry has no seat yet, so reserve must give it one before empty rooms are dropped.
    entries_.push_back({Room{randomCode(kRoomIdLength), passcode, stageId, kind, hostUid}});
    return reserve(entries_.back(), hostUid, now);
}

Room Rooms::find(const std::string& passcode, Time now)
{
    const std::lock_guard lock(mutex_);
    expireReservations(now);
    return offeredWithPasscode(passcode).room;
}

Room Rooms::reservePrivate(int uid, const std::string& passcode, Time now)
{
    const std::lock_guard lock(mutex_);
    expireReservations(now);
    Entry& entry = offeredWithPasscode(passcode);
    // A player who already has a seat passes even when all four are taken.
    require(entry.hasPlaceFor(uid), "That mission is full.", "room_full");
    return reserve(entry, uid, now);
}

Room Rooms::reservePublic(int uid, Time now)
{
    const std::lock_guard lock(mutex_);
    expireReservations(now);
    Entry* choice = nullptr;
    for (Entry& entry : entries_) {
        const Room& room = entry.room;
        // isOffered proves that the host has a seat, so the at() below can't throw.
        if (room.kind != RoomKind::Public || room.hostUid == uid || !entry.isOffered() || !entry.hasPlaceFor(uid))
            continue;
        // A host who is already listening is a better bet than one who may never connect.
        if (!entry.seats.at(room.hostUid))
            return reserve(entry, uid, now);
        // Only the first match is kept, so the oldest room wins among those whose host has yet to
        // join.
        if (!choice)
            choice = &entry;
    }
    require(choice, "No public mission has a free place.", "no_open_room");
    return reserve(*choice, uid, now);
}

Room Rooms::close(int uid, const std::string& roomId)
{
    const std::lock_guard lock(mutex_);
    Entry* entry = withId(roomId);
    require(entry && entry->room.hostUid == uid, "You are not the host of that mission.");
    // Seats are left alone: players inside stay until they leave.
    entry->closed = true;
    return entry->room;
}

Rooms::Admission Rooms::admit(int uid, const std::string& roomId)
{
    const std::lock_guard lock(mutex_);
    Entry* entry = withId(roomId);
    if (!entry || !entry->seats.contains(entry->room.hostUid))
        return Admission::HostGone;
    // Checked before the seat, so a reservation made before the closing no longer gets its player
    // in.
    if (entry->closed)
        return Admission::Closed;
    const auto seat = entry->seats.find(uid);
    if (seat == entry->seats.end())
        return Admission::NoSeat;
    // Without a time the seat is out of reach of both expiry and reserve's clean-up.
    seat->second.reset();
    return Admission::Admitted;
}

void Rooms::leave(int uid, const std::string& roomId)
{
    const std::lock_guard lock(mutex_);
    if (Entry* entry = withId(roomId))
        entry->seats.erase(uid);
    dropEmptyRooms();
}

Rooms::Entry* Rooms::withId(const std::string& roomId)
{
    const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.room.id == roomId; });
    return found == entries_.end() ? nullptr : &*found;
}

Rooms::Entry* Rooms::withPasscode(const std::string& passcode)
{
    const auto found =
        std::ranges::find_if(entries_, [&](const Entry& entry) { return sameSecret(entry.room.passcode, passcode); });
    return found == entries_.end() ? nullptr : &*found;
}

Rooms::Entry& Rooms::offeredWithPasscode(const std::string& passcode)
{
    Entry* entry = withPasscode(passcode);
    require(entry && entry->isOffered(), "No mission has that passcode.", "invalid_password");
    return *entry;
}

Room Rooms::reserve(Entry& entry, int uid, Time now)
{
    // A player is on the way to one room at a time.
    for (Entry& other : entries_)
        std::erase_if(other.seats, [&](const auto& seat) { return seat.first == uid && seat.second; });
    // An earlier reservation here was just erased, so asking again restarts the time, while a
    // joined seat stays joined. The seat must be added before the clean-up, which could otherwise
    // drop this very room and leave `entry` dangling.
    entry.seats.try_emplace(uid, now);
    dropEmptyRooms();
    return entry.room;
}

void Rooms::expireReservations(Time now)
{
    // A reservation exactly 30 seconds old still holds; at 31 it goes.
    const auto expired = [now](const auto& seat) { return seat.second && now - *seat.second > kReservationSeconds; };
    for (Entry& entry : entries_)
        std::erase_if(entry.seats, expired);
    dropEmptyRooms();
}

void Rooms::dropEmptyRooms()
{
    entries_.remove_if([](const Entry& entry) { return entry.seats.empty(); });
}

} // namespace server
