// Computes a whole enemy turn, frame by frame: the attacks that are due, their projectiles and the party's damage.
#pragma once

#include "battle/model/QuestModel.h"

#include <deque>

class EnemyTurnSimulation {
public:
    /// The state after the turn, with the paths and events that lead to it.
    static QuestState run(const QuestModel& model);

private:
    struct Attack {
        int enemyIndex;
        int attackIndex;
    };

    explicit EnemyTurnSimulation(const QuestModel& model);

    void gatherAttacks();
    /// False once nothing flies and no attack is left.
    bool stepFrame();
    void stepProjectile(ProjectileModel& shot);
    void collideWithParty(ProjectileModel& shot);
    void hitPartyUnit(ProjectileModel& shot, int partyIndex);

    const QuestModel& model_;
    QuestState work_;
    std::deque<Attack> attacks_;
    int frame_ = 0;
};
