// A player's one current mission, from the attempt through the battle to the reward. A loss sends nothing, so a
// new attempt simply replaces an open one.
#pragma once

#include "server/core/Context.h"
#include "server/rules/MissionRewards.h"
#include "server/world/QuestRecords.h"

#include <vector>

namespace server {

constexpr std::size_t kPartySize = 4;

extern const char* const kMissionSchema;

/// Starts a solo mission, or a co-op one as its host, and takes the energy.
void startMission(const Context& ctx, const Stage& stage, PlayMode mode);
/// Starts a co-op mission as a guest. It is free, and pays only if that host deals the player into a battle.
void joinMission(const Context& ctx, const Stage& stage, int hostUid);

/// The battle of the mission that the player started; the same one when asked again. Its spoils are put aside for
/// the player and, in co-op, for each of `partyUids`.
Json dealBattle(const Context& ctx, const Stage& stage, const std::vector<int>& partyUids);

/// Pays for the mission, as payForClear() does. Asked again, it gives the same lists and pays nothing.
Json completeMission(const Context& ctx, const Stage& stage, const BattleReport& report);

} // namespace server
