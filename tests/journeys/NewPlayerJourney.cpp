// The whole of a new player's road, from an empty profile to the end of the first mission.
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/Newcomer.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"
#include "units/leader/Starters.h"

#include <gtest/gtest.h>

#include <algorithm>

using Step = server::TutorialStep;

namespace {

struct Milestone {
    Step step;
    /// The request that completes it.
    const char* path;
};

constexpr Milestone kMilestones[] = {
    {Step::FirstBattle, "quest/stage_complete"},
    {Step::Enhancement, "unit/enhance"},
    {Step::Morph, "unit/morph"},
    {Step::Summon, "shop/summon"},
    {Step::SquadEdit, "deck/unit"},
    {Step::FirstMission, "quest/stage_attempt"},
};

Step stepOnServer(Journey& game)
{
    return Step{game.serverUser()["tutorial_step"].asInt()};
}

void playTo(Journey& game, Newcomer& player, Step step)
{
    player.playUntil("step " + std::to_string(static_cast<int>(step)), [&] { return stepOnServer(game) >= step; });
}

/// What the tutorial leaves a player with, however often it was interrupted.
void expectGraduate(Journey& game, Element leader)
{
    EXPECT_EQ(stepOnServer(game), Step::Complete);
    EXPECT_TRUE(tutorialManager().isForcedTutorialComplete());
    const std::vector<UserUnit> units = unitManager().getUserUnits();
    EXPECT_EQ(units.size(), game.server().playerData(game.uid())["unit"]["user_unit"].size());

    const Squad squad = unitManager().getSquadByOrder(0);
    const UnitInfo first =
        unitManager().getUnitInfoByUnitId(unitManager().getUserUnitById(squad.userUnitIds[0]).unitId);
    EXPECT_EQ(first.element, leader);
    EXPECT_GT(first.rarity, unitManager().getUnitInfoByUnitId(starterOf(leader).unitId).rarity);
    EXPECT_GT(squad.userUnitIds[1], squad.userUnitIds[2]) << "the summoned unit has joined";
}

struct Road {
    const char* name;
    Element leader;
    JourneyOptions options{};
};

class NewPlayerJourney : public testing::TestWithParam<Road> {};

} // namespace

TEST_P(NewPlayerJourney, LeadsFromAnEmptyProfileToTheEndOfTheFirstMission)
{
    const Road& road = GetParam();
    Journey game(road.options);
    title::enrol(game, "Nova", road.leader);
    game.waitUntil("the account", [] { return isScreenRunning(Screen::Start); });

    Newcomer player(game, road.leader == Element::Fire ? "road" : "");
    playTo(game, player, Step::Complete);
    player.playUntil("the stages", [] { return isScreenRunning(Screen::QuestStageSelect); });
    quest::arriveAt(game, Screen::QuestStageSelect);
    game.screenshot(std::string("road-end-") + road.name);

    expectGraduate(game, road.leader);
    for (const char* path : {"unit/enhance", "unit/morph", "shop/summon", "deck/unit"})
        EXPECT_EQ(game.server().requestCount(path), 1) << path;

    // The player is now free to go anywhere.
    game.tapUntil("footerHome", [] { return isScreenRunning(Screen::Home); });
    title::closeNews(game);
    game.wait(2);
    game.screenshot(std::string("road-home-") + road.name);
    EXPECT_FALSE(game.sees("tapNode"));
}

INSTANTIATE_TEST_SUITE_P(Leaders, NewPlayerJourney,
                         testing::Values(Road{"Fire", Element::Fire},
                                         Road{"WaterOnAShortScreen", Element::Water, {.frame = {640, 960}}},
                                         Road{"EarthInJapanese", Element::Earth, {.language = "ja"}},
                                         Road{"LightInJapaneseOnAShortScreen", Element::Light, {{640, 960}, "ja"}},
                                         Road{"Shadow", Element::Shadow}),
                         [](const auto& info) { return info.param.name; });

TEST(InterruptedRoadJourney, GoesOnAfterAKillInTheMiddleAndAtTheEndOfEveryStep)
{
    Installation installation;
    ASSERT_TRUE(installation.run([](Journey& game) { title::enrol(game, "Nova"); }));

    for (const Milestone& milestone : kMilestones) {
        SCOPED_TRACE(milestone.path);
        ASSERT_TRUE(installation.run([&](Journey& game) {
            game.launch();
            Newcomer player(game, "road-resumed-" + std::to_string(static_cast<int>(milestone.step)));
            player.playUntil("a second move", [&] { return player.shotsTaken() + player.pointersFollowed() == 2; });
            EXPECT_LT(stepOnServer(game), milestone.step);
        }));
        ASSERT_TRUE(installation.run([&](Journey& game) {
            game.launch();
            Newcomer player(game);
            playTo(game, player, milestone.step);
            if (milestone.step == Step::FirstMission)
                player.playUntil("a shot", [&] { return player.shotsTaken() > 0; });
        }));
    }

    installation.run([](Journey& game) {
        game.launch();
        title::tapToStart(game);
        title::answer(game, "RESUME MISSION?", "RESUME");
        Newcomer(game).playUntil("the stages", [] { return isScreenRunning(Screen::QuestStageSelect); });
        expectGraduate(game, Element::Fire);
    });
}

TEST(InterruptedRoadJourney, GoesOnAfterAKillThatLosesTheAnswerOfEveryStep)
{
    Installation installation;
    const auto dieAwaiting = [&](const std::string& path, const std::function<void(Journey&)>& start) {
        return installation.run([&](Journey& game) {
            game.server().holdAnswers(path);
            start(game);
            Newcomer(game).playUntil(path, [&] { return game.server().heldAnswerCount() > 0; });
        });
    };
    ASSERT_TRUE(dieAwaiting("access/register", [](Journey& game) { title::enrol(game, "Nova", Element::Water); }));
    ASSERT_TRUE(installation.run([](Journey& game) { title::enrol(game, "Nova", Element::Water); }));
    for (const Milestone& milestone : kMilestones)
        ASSERT_TRUE(dieAwaiting(milestone.path, &Journey::launch)) << milestone.path;

    installation.run([](Journey& game) {
        game.launchPastTitle();
        title::closeNews(game);
        expectGraduate(game, Element::Water);
    });
}
