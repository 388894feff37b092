// A journey that plays at random: taps, double taps, holds, drags, typing, back keys and trips to the background, with
// no regard for animations, over a network that misbehaves. The same seed plays the same run, and logs every move.
//
// The game is getting on as long as scenes change or shots are fired. When it has not been for a while, the network
// calms down; if that does not help either, the screen is a dead end and the run fails.
#pragma once

#include "frame/Screen.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/monkey/Dice.h"
#include "tests/support/game/monkey/TouchTargets.h"

#include <memory>
#include <set>

class FlakyNetwork;

class Monkey : public Journey {
public:
    explicit Monkey(std::uint32_t seed, JourneyOptions options = {});
    ~Monkey() override;

    /// Makes that many moves in a game that has been started, and then more until it has got on once again.
    void play(int moves);
    const std::set<Screen>& screensReached() const { return screensReached_; }

private:
    void turnFrame() override;
    void watchProgress();
    void makeMove();

    eng::Vec2 aim(const char* gesture, bool atPictures = false);
    void pause();
    void tapOnce();
    void tapTwice();
    void tapTwoThings();
    void holdDown();
    void dragAway();
    void shoot();
    void interruptTouch();
    void typeSomething();
    void goBack();
    void leaveAndReturn();

    std::uint32_t seed_;
    Dice dice_;
    TouchTargets targets_{dice_};
    std::unique_ptr<FlakyNetwork> network_;

    eng::Weak<eng::Scene> scene_;
    bool shotIsUnderWay_ = false;
    int movesSinceProgress_ = 0;
    std::set<Screen> screensReached_;
};
