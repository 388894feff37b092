// One playing of a stage: its waves with the drops decided, as sent to the client and as remembered for the reward.
#pragma once

#include "server/core/Json.h"
#include "server/core/Random.h"
#include "server/world/QuestRecords.h"

#include <vector>

namespace server {

struct World;

struct StageBattle {
    /// The answer to "quest/stage_battle".
    Json answer;
    /// What the enemies drop. The client never reports these.
    std::vector<Goods> drops;
    /// The most that the player can pick up in the loot mini-game. A game item may be listed many times.
    std::vector<Goods> miniGameLoot;
};

StageBattle rollStageBattle(const World& world, const Stage& stage, Random& random);

} // namespace server
