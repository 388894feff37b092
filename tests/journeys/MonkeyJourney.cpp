// Random play from several starting points must never crash, miss an asset or come to a dead end. The variables
// TOLVANE_SEED and TOLVANE_MOVES choose another run; scripts/monkey goes through many.
#include "tests/support/game/monkey/Monkey.h"

#include "frame/Routes.h"
#include "tests/support/game/BattleSteps.h"
#include "tests/support/game/QuestSteps.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {

using server::TutorialStep;

constexpr int kDefaultMoves = 500;
constexpr int kHardStage = 505;
constexpr int kCapacity = 12;

int setting(const char* variable, int otherwise)
{
    // The fallback applies only to an unset variable. One that is set to something other than a
    // number reaches atoi and comes back as 0.
    const char* value = std::getenv(variable);
    return value ? std::atoi(value) : otherwise;
}

// Read afresh at each call, so the game's own random choices and the scenario choices in the tests
// below follow the same number. One seed therefore describes a whole run.
int seed()
{
    return setting("TOLVANE_SEED", 1);
}

/// Has won most planets, can afford everything, and wins the early stages whichever way it shoots.
server::AccountSetup richPlayer()
{
    server::AccountSetup setup{.level = 40,
                               .units = {{1, 99}, {4, 99}, {5, 99}, {8}, {23}, {23}, {24, 99}, {28, 1, true}, {39}},
                               .squad = {{10, 99}, {21, 99}, {32, 99}},
                               .credits = 5'000'000,
                               .prism = 2000,
                               .summonPoints = 20'000,
                               .maxUnit = 200};
    for (int material = 1; material <= 12; ++material)
        setup.items[material] = 60;
    // Stage ids are the planet times 100 plus the stage, so this marks 101 to 105 and 201 to 205
    // as cleared.
    for (int planet = 1; planet <= 2; ++planet)
        for (int stage = 1; stage <= 5; ++stage)
            setup.clearedStages.push_back(planet * 100 + stage);
    return setup;
}

void play(Monkey& game)
{
    game.play(setting("TOLVANE_MOVES", kDefaultMoves));
    std::cout << "Screens reached:";
    for (const Screen screen : game.screensReached())
        std::cout << ' ' << toTag(screen);
    std::cout << std::endl;
}

TEST(MonkeyJourney, FromANewInstallation)
{
    Monkey game(seed());
    game.launch();
    play(game);
}

TEST(MonkeyJourney, FromTheMiddleOfTheTutorial)
{
    constexpr std::array steps{TutorialStep::FirstBattle, TutorialStep::Enhancement, TutorialStep::Morph,
                               TutorialStep::Summon, TutorialStep::SquadEdit};
    Monkey game(seed());
    // The seed picks the step too: 1 starts at Enhancement, 5 wraps round to FirstBattle.
    game.signUp({.tutorialStep = steps[seed() % steps.size()], .lessonsSeen = false, .loggedInToday = false});
    game.launchPastTitle();
    play(game);
}

TEST(MonkeyJourney, AsARichPlayer)
{
    Monkey game(seed());
    game.signUp(richPlayer());
    // The array holds the route functions, and only the chosen one is called, so a single scene is
    // built. Seed 1 opens the gacha.
    game.startAt([] {
        const std::array tabs{routes().units, routes().gacha, routes().shop, routes().menu};
        return tabs[seed() % tabs.size()]();
    });
    play(game);
}

TEST(MonkeyJourney, WithAFullInventoryAndEmptyPockets)
{
    Monkey game(seed(), {.frame = {640, 960}, .language = "ja"});
    // Twelve units against a limit of twelve leave no room for another, while energy and credits
    // are at zero.
    game.signUp({.units = std::vector<server::AccountSetup::Unit>(kCapacity, {23}),
                 .credits = 0,
                 .prism = 5,
                 .energy = 0,
                 .maxUnit = kCapacity});
    game.startAt();
    play(game);
}

TEST(MonkeyJourney, InABattleThatIsWon)
{
    Monkey game(seed());
    server::AccountSetup setup = richPlayer();
    // Odd seeds play with the lessons already seen, even seeds meet them on the way.
    setup.lessonsSeen = seed() % 2 != 0;
    game.signUp(setup);
    game.startAt();
    // The remainder spreads the seeds over five stages in a row: seed 1 gives the one after
    // kFirstStage, seed 5 gives kFirstStage itself.
    BattleSteps(game).start(quest::kFirstStage + seed() % 5);
    play(game);
}

TEST(MonkeyJourney, InABattleThatIsLost)
{
    Monkey game(seed());
    server::AccountSetup setup = richPlayer();
    // Drops the three level 99 units that would win the battle.
    setup.squad.clear();
    setup.prism = 7;
    // Adds 301 to 505 to the cleared stages, so the player's progress reaches as far as
    // kHardStage.
    for (int planet = 3; planet <= 5; ++planet)
        for (int stage = 1; stage <= 5; ++stage)
            setup.clearedStages.push_back(planet * 100 + stage);
    game.signUp(setup);
    game.startAt();
    BattleSteps(game).start(kHardStage);
    play(game);
}

TEST(MonkeyJourney, WithTheDebugMenus)
{
    Monkey game(seed(), {.debug = true});
    game.signUp(richPlayer());
    game.startAt([] { return routes().menu(); });
    play(game);
}

} // namespace
