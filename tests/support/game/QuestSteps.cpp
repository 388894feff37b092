#include "tests/support/game/QuestSteps.h"

#include "battle/Quest.h"
#include "data/quest/QuestManager.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "quest/launch/QuestSquadCarousel.h"

namespace quest {

void arriveAt(Journey& game, Screen screen)
{
    game.waitUntil(Util::getScreenName(screen), [screen] { return isScreenRunning(screen); });
    game.wait(0.6f);
    game.waitUntil("the screen to take touches",
                   [] { return !runningScreen()->getChildByTag(BaseScene::kEventBlockTag); });
}

void openPlanets(Journey& game)
{
    game.tapUntil(Util::LS("SINGLE PLAYER"), [] { return isScreenRunning(Screen::Quest); });
    arriveAt(game, Screen::Quest);
}

void openStages(Journey& game)
{
    game.tapUntil(Util::LS("LAUNCH"), [] { return isScreenRunning(Screen::QuestStageSelect); });
    arriveAt(game, Screen::QuestStageSelect);
}

void tapStage(Journey& game, int stageId)
{
    game.tap(questManager().getQuestStageById(stageId).name);
}

void chooseStage(Journey& game, int stageId)
{
    game.tapUntil(questManager().getQuestStageById(stageId).name,
                  [] { return isScreenRunning(Screen::QuestAllySelect); });
    arriveAt(game, Screen::QuestAllySelect);
}

void chooseAlly(Journey& game)
{
    // The strip lies on the edge of the ally's panel; its parent is the panel.
    const eng::Node* strip = game.waitFor(Util::LS("RECOMMENDED"))->getParent();
    game.wait(0.5f);
    game.tap(strip->getParent());
    arriveAt(game, Screen::QuestSquadSelect);
}

void nextSquad(Journey& game)
{
    game.tap(game.waitFor<QuestSquadCarousel>()->getRightArrow());
    game.wait(0.5f);
}

void tapLaunch(Journey& game)
{
    game.tap(Util::LS("LAUNCH MISSION"));
}

void launch(Journey& game)
{
    tapLaunch(game);
    game.waitFor<Quest>();
}

void goIntoBattle(Journey& game, int stageId)
{
    openPlanets(game);
    openStages(game);
    chooseStage(game, stageId);
    chooseAlly(game);
    launch(game);
}

} // namespace quest
