// Made-up players, whose messages a test hands straight to the one real game's connection.
#pragma once

#include "data/coop/BattleMessages.h"
#include "data/coop/RoomMessages.h"
#include "data/unit/UnitManager.h"
#include "net/coop/SocketManager.h"
#include "tests/support/game/CoopSteps.h"

#include <gmock/gmock.h>

// The server knows these uids: they are the world's resident players.
inline constexpr int kBo = 1;
inline constexpr int kCleo = 2;
inline constexpr int kStranger = 1999;

/// Runs a test in a crew of one, so that the game's own messages come back from the relay at a known frame.
inline void playAlone(const Crew::Part& part)
{
    Crew crew({{.name = "Ada"}});
    crew.all(part);
}

/// A copy of the game's lead unit, as that player would send it.
inline UserUnit unitOf(int uid)
{
    UserUnit unit = unitManager().getMissionSquadUserUnit(0);
    unit.uid = unit.owner.uid = uid;
    unit.owner.name = "P" + std::to_string(uid);
    return unit;
}

template <class Message>
void receive(int sender, const std::function<void(Message&)>& fill = nullptr)
{
    const auto message = makeMessage<Message>(sender);
    if (fill)
        fill(*message);
    SocketManager::getInstance()->notify(message);
}
