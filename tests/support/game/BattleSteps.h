// The steps of a journey through a battle: starting one, waiting for the turn, shooting by a real drag, and playing on
// to the end. While it waits, it closes tutorial pages and swipes up loot as a player would.
#pragma once

#include "battle/Quest.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/battle/AutoPlayer.h"

class BattleSteps {
public:
    explicit BattleSteps(Journey& game) : game_(game) {}

    bool closesPages = true;
    bool collectsLoot = true;

    /// A short cut past the quest screens for a game that has started (`Journey::startAt`): pays for the stage and
    /// opens its battle with squad 0 and a lent fourth unit. `adjust` may change the waves that the server sent.
    void start(int stageId, const std::function<void(QuestBattleData&)>& adjust = nullptr);
    /// The scene that `start` opens, for those who time its making.
    std::function<eng::Scene*()> prepare(int stageId, const std::function<void(QuestBattleData&)>& adjust = nullptr);

    /// Null when no battle is running.
    Quest* quest() const;
    const QuestModel& model() const;
    /// Whether the battle is won, lost or gone.
    bool isOver() const;
    /// Whether this player's turn has been introduced and a drag would aim.
    bool isReadyToShoot() const;

    void waitUntil(const std::string& what, const std::function<bool()>& condition, float limit = 90);
    /// Waits for the battle to open, then for this player's turn. False when the battle ends instead.
    bool waitForTurn();
    /// Arms the super power if the shot has it, and pulls back; the finger stays down.
    void aim(Shot shot);
    /// Aims and lets go.
    void shoot(Shot shot);
    /// Plays until the battle is over, and tells whether it was won. A won battle leaves for its result 3 s later.
    bool playToEnd(AutoPlayer player = AutoPlayer());

    /// False when no page is open.
    bool closeTutorialPage();
    /// One tap on a coin or crate; false when none lies within reach.
    bool collectLoot();

private:
    Journey& game_;
};
