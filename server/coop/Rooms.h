#pragma once

#include "server/core/Calendar.h"

#include <cstddef>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace server {

enum class RoomKind { Private = 1, Public = 2 };

struct Room {
    std::string id;
    std::string passcode;
    int stageId = 0;
    RoomKind kind = RoomKind::Private;
    int hostUid = 0;
};

/// The co-op rooms and who has a seat in them. The web API gives seats out; the relay takes them up and frees them.
/// Rooms are not stored, since their sockets end with the server. Any thread may call.
class Rooms {
public:
    static constexpr std::size_t kSeats = 4;
    /// A seat whose socket has not joined within this many seconds is free again.
    static constexpr Time kReservationSeconds = 30;

    enum class Admission { Admitted, HostGone, Closed, NoSeat };

    // These throw a Refusal when they can't.
    Room open(int hostUid, int stageId, RoomKind kind, Time now);
    Room find(const std::string& passcode, Time now);
    Room reservePrivate(int uid, const std::string& passcode, Time now);
    Room reservePublic(int uid, Time now);
    /// Stops offering the room. Only its host may.
    Room close(int uid, const std::string& roomId);

    /// The player's socket asks to take up the seat.
    Admission admit(int uid, const std::string& roomId);
    void leave(int uid, const std::string& roomId);

private:
    struct Entry {
        bool isOffered() const { return !closed && seats.contains(room.hostUid); }
        bool hasPlaceFor(int uid) const { return seats.contains(uid) || seats.size() < kSeats; }

        Room room;
        bool closed = false;
        /// By uid: when the seat was reserved, or nothing once its socket has joined.
        std::map<int, std::optional<Time>> seats{};
    };

    Entry* withId(const std::string& roomId);
    Entry* withPasscode(const std::string& passcode);
    Entry& offeredWithPasscode(const std::string& passcode);
    Room reserve(Entry& entry, int uid, Time now);
    void expireReservations(Time now);
    void dropEmptyRooms();

    std::mutex mutex_;
    /// Oldest first.
    std::list<Entry> entries_;
};

} // namespace server
