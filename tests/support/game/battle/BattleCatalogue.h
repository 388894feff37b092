// The starter world's stages and units as a battle receives them, without a server in between.
#pragma once

#include "data/quest/QuestBattleData.h"
#include "data/unit/UserUnit.h"
#include "server/world/World.h"

#include <vector>

class BattleCatalogue {
public:
    struct Member {
        int unitId;
        int level;
    };

    /// Also loads the world's units and obstacles into the game's managers.
    BattleCatalogue();

    const server::World& world() const { return world_; }
    /// The stage with the most enemies and obstacles in one wave; of those, the hardest.
    int busiestStageId() const;
    QuestBattleData stage(int stageId) const;
    /// A level above the unit's highest means its highest.
    std::vector<UserUnit> squad(const std::vector<Member>& members) const;

private:
    server::World world_;
};
