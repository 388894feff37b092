#include "tests/support/game/BattleSteps.h"

#include <gtest/gtest.h>

TEST(BattleJourney, Smoke)
{
    Journey game;
    game.startAt();
    BattleSteps battle(game);
    battle.start(101);
    int n = 100;
    for (int i = 0; i < 12; ++i) {
        game.wait(0.5f);
        game.screenshot("a" + std::to_string(n++));
    }
    AutoPlayer player;
    int shots = 0;
    while (battle.waitForTurn()) {
        battle.aim(player.choose(battle.model()));
        game.screenshot("b" + std::to_string(n++));
        game.release();
        if (shots++ < 2)
            for (int i = 0; i < 11; ++i) {
                game.wait(0.25f);
                game.screenshot("b" + std::to_string(n++));
            }
    }
    game.wait(1);
    game.screenshot("c");
}
