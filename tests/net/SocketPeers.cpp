/*
 * Builds a large message from pseudo-random characters, which hardly compress; the default seed
 * makes them the same every time.
 */
#include "tests/net/SocketPeers.h"

#include "data/coop/RoomMessages.h"

#include <random>

std::shared_ptr<SyncRoomMessage> bulkyMessage()
{
    auto message = makeMessage<SyncRoomMessage>(7);
    std::minstd_rand noise;
    while (message->room.lastActorName.size() < 200'000)
        message->room.lastActorName += static_cast<char>(noise());
    return message;
}
