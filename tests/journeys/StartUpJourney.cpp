/*
 * Signs up and stores a number in one run, then starts the same installation again and expects the
 * account and the number to be back.
 */
#include "data/user/UserManager.h"
#include "engine/core/KeyValueStore.h"
#include "tests/support/game/Installation.h"

#include <gtest/gtest.h>

TEST(StartUpJourney, TheAccountAndTheStoreSurviveAKill)
{
    Installation installation;
    // Asserted, because the second run has nothing to find if this one failed.
    ASSERT_TRUE(installation.run([](Journey& game) {
        game.signUp({.name = "Nova", .credits = 1234});
        game.startAt();
        eng::KeyValueStore::instance().setInt("runs", 1);
    }));
    installation.run([](Journey& game) {
        game.startAt();
        EXPECT_EQ(userManager().getUserData().name, "Nova");
        EXPECT_EQ(userManager().getUserData().credit, 1234);
        EXPECT_EQ(eng::KeyValueStore::instance().getInt("runs"), 1);
    });
}
