/*
 * Checks which screen follows a tutorial step and when progress is recorded. Stub routes note
 * their name and return an empty scene, so navigation shows in that name and in the director's
 * stack depth. Completion posts go through the fake server and are settled before progress is
 * read.
 */
#include "data/tutorial/TutorialManager.h"

#include "frame/Routes.h"
#include "tests/data/ManagerTest.h"

using eng::ValueMap;
using TutorialManagerTest = ManagerTest;

TEST_F(TutorialManagerTest, EachNextStepOpensItsScreen)
{
    std::string opened;
    const auto route = [&](const char* name) {
        // name is captured by value because the returned route outlives the parameter it came
        // from.
        return [&opened, name](auto...) {
            opened = name;
            return eng::Scene::create();
        };
    };
    routes().title = route("title");
    routes().home = route("home");
    routes().enhancement = route("enhancement");
    routes().morphTargetSelect = route("morph");
    routes().units = route("units");
    routes().editSquad = route("squad");
    runScreen(Screen::Home);

    const struct {
        int next;
        const char* screen;
        int pushed;
    } cases[] = {{2000, "title", 0}, {5000, "home", 1},  {6000, "enhancement", 0},
                 {7000, "morph", 0}, {8000, "units", 0}, {9000, "squad", 0},
                 {99999, "", 0}};
    TutorialManager tutorial;
    tutorial.setCurrentStep(ForcedTutorialId::Enrolment);
    for (const auto& c : cases) {
        tutorial.loadForcedTutorialStepData(
            ValueMap{{"row", ValueMap{{"completed_step", 1000}, {"next_step", c.next}}}});
        opened.clear();
        // Depth is taken anew for each row, since home is pushed and stays on the stack while the
        // other screens leave the depth unchanged.
        const int depth = eng::director().getStackDepth();
        tutorial.goToNextTutorialStep();
        EXPECT_EQ(opened, c.screen);
        EXPECT_EQ(eng::director().getStackDepth(), depth + c.pushed) << c.screen;
    }
}

TEST_F(TutorialManagerTest, ProgressCountsOnlyWhenAcceptedAndKnown)
{
    TutorialManager tutorial;
    tutorial.loadForcedTutorialStepData(json(R"({"a": {"completed_step": 5000, "next_step": 6000}})"));
    const auto post = [&](ForcedTutorialId step) {
        tutorial.postForcedTutorialStepCompletion(step, nullptr);
        tutorial.postTriggeredTutorialStepCompletion(TriggeredTutorialId::Lancers, nullptr);
        settle();
    };
    // No answer is registered yet, so both posts fail. Loading the table does not by itself make
    // its row current, hence Unknown.
    post(ForcedTutorialId::Enhancement);
    EXPECT_EQ(tutorial.getCurrentForcedTutorialStepData().completedStep, ForcedTutorialId::Unknown);
    EXPECT_FALSE(tutorial.isTriggeredTutorialCompleted(TriggeredTutorialId::Lancers));

    server.answer("mydata/forced_tutorial", ValueMap{});
    server.answer("mydata/triggered_tutorial", ValueMap{});
    post(ForcedTutorialId::Enhancement);
    // The loaded table has no row for Squad, so even an accepted post leaves the next step at
    // Morph.
    post(ForcedTutorialId::Squad);
    EXPECT_TRUE(tutorial.isNextStep(ForcedTutorialId::Morph));
    EXPECT_TRUE(tutorial.isTriggeredTutorialCompleted(TriggeredTutorialId::Lancers));
}
