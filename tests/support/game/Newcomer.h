// A player who has never seen the game and does only what the screen asks: reads each lesson and message, taps where
// the pointer and its hole show, fights a battle when one opens and watches its results. It does not know which step
// comes next, so it stalls, and fails its test, wherever the tutorial leaves a real player without a lead.
#pragma once

#include "tests/support/game/BattleSteps.h"

#include <optional>

class Newcomer {
public:
    /// Its screenshots are numbered, after `shotPrefix`; without one it takes none.
    explicit Newcomer(Journey& game, std::string shotPrefix = "");

    /// Makes one move after another, from the title on, until the condition holds.
    void playUntil(const std::string& what, const std::function<bool()>& condition);

    int pointersFollowed() const { return pointersFollowed_; }
    int shotsTaken() const { return shotsTaken_; }

private:
    // Each tells whether the screen asked for it.
    bool move();
    bool passTitle();
    bool answerMessage();
    bool readLesson();
    bool followPointer();
    bool fight();
    bool watchResults();
    bool workSummonMachine();

    /// The part of the screen that the touch blocker leaves open.
    std::optional<eng::Rect> hole() const;
    void look(const std::string& subject);

    Journey& game_;
    BattleSteps battle_;
    AutoPlayer aim_{AutoPlayer::kRough};
    std::string shotPrefix_;
    int pictures_ = 0;
    int pointersFollowed_ = 0;
    int shotsTaken_ = 0;
};
