// Plays a battle on the model alone, making the calls that the scene's turn machine makes.
#pragma once

#include "tests/support/game/battle/AutoPlayer.h"

#include <string>
#include <vector>

/// Stands in for the scene: holds a shot, and notes the locks as "+name" and "-name".
struct FixedAim : QuestControls {
    explicit FixedAim(Shot aimed) : shot(aimed) {}

    int getAim() const override { return shot.aim; }
    bool getSuperPowerActive() const override { return shot.superPower; }
    void incTurnLock(const std::string& name) override { locks.push_back("+" + name); }
    void decTurnLock(const std::string& name) override { locks.push_back("-" + name); }

    Shot shot;
    std::vector<std::string> locks;
};

class HeadlessBattle {
public:
    struct Result {
        bool won = false;
        int shots = 0;
        int parTurns = 0;
        float lowestHealth = 1; ///< As a share of the full health; 0 when lost.
    };

    /// Runs to the first player turn.
    HeadlessBattle(const QuestBattleData& stage, const std::vector<UserUnit>& squad, long seed);

    const QuestModel& model() const { return model_; }
    bool isOver() const { return result_.won || model_.state.hp <= 0; }
    /// Fires, and runs on to the next player turn or to the end.
    void play(Shot shot);
    Result playOut(AutoPlayer player);

private:
    void startWave();
    void runToPlayerTurn();

    QuestModel model_;
    Result result_;
};
