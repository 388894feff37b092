#pragma once

#include "data/battle/EnemyUnitModel.h"
#include "data/battle/FieldModels.h"
#include "data/battle/GameEvent.h"
#include "data/battle/PartyUnitModel.h"
#include "data/battle/ProjectileModel.h"

#include <map>
#include <vector>

/// One complete state of a battle, with the precomputed motion that leads to it. It is copied whole into the resume
/// file and the co-op messages; a state read from either has unchecked indexes.
struct QuestState {
    /// Keys of the event queue that come before the motion's frame 0.
    static constexpr int kRoundStartFrame = -2;
    static constexpr int kTurnStartFrame = -1;

    int round = 0;      ///< Index of the wave.
    int activeUnit = 0; ///< Index of the party unit whose turn it is.
    int hp = 0;         ///< The party's shared health.
    int parTurns = 0;   ///< Player turns since the boss appeared; -1 before that.
    int turns = 0;      ///< Player turns in this round.
    int frames = 0;     ///< Length of the motion.
    int componentsActivated = 0;
    WeakSpotModel weakSpot;
    std::vector<PartyUnitModel> partyUnits;
    std::vector<EnemyUnitModel> enemyUnits;
    std::vector<PowerUpModel> powerUps;
    std::vector<ProjectileModel> projectiles;
    std::map<int, std::vector<GameEvent>> eventQueue; ///< By frame.
    std::vector<ShieldModel> shields;
    std::vector<GyropadModel> gyropads;
    bool newRound = false;
    bool enemyTurnLast = false;

    bool operator==(const QuestState&) const = default;
};
