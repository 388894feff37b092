// What clearing a stage pays.
#pragma once

#include "server/core/Context.h"
#include "server/world/QuestRecords.h"

#include <map>
#include <vector>

namespace server {

/// What the client says about a won battle. None of it is taken on trust.
struct BattleReport {
    /// Game item id to the quantity picked up in the loot mini-game.
    std::map<int, int> pickedUp;
    /// Negative when there was no boss.
    int bossTurns = -1;
    /// The party, with other players' units and the tutorial's borrowed one.
    std::vector<int> userUnitIds;
};

/// What the server put into that battle.
struct Spoils {
    std::vector<Goods> drops;
    std::vector<Goods> miniGameLoot;
};

/// Records the clear and grants all that it earns. Gives "reward_list", "loot_user_units" and "ally_reward_list".
Json payForClear(const Context& ctx, const Stage& stage, PlayMode mode, const Spoils& spoils,
                 const BattleReport& report);

} // namespace server
