/*
 * Walks from the home screen through planets, stages, allies and squads into a battle. The steps
 * that change screens tap and then wait through arriveAt, so the next one finds a screen that is
 * at rest and takes touches. They must run in that order, as goIntoBattle does, because each looks
 * for labels that belong to its own screen. Stages are found by their names, and scrollTo brings a
 * name into view first.
 */
#include "tests/support/game/QuestSteps.h"

#include "battle/Quest.h"
#include "data/quest/QuestManager.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/ScrollView.h"
#include "quest/launch/QuestSquadCarousel.h"

namespace quest {
namespace {

/// A label with the text that is not inside a closed cell, on the screen or off it.
eng::Node* findUnfolded(Journey& game, const std::string& text)
{
    // Visibility in the tree rules out labels in closed cells but not those scrolled out of the
    // window, which scrollTo needs to find. Among several matches the first one listed wins.
    for (GameLabel* label : game.all<GameLabel>()) {
        if (label->getString() == text && label->isVisibleInTree())
            return label;
    }
    return nullptr;
}

/// The window of the nearest scroll view around the node, or else the screen.
eng::Rect windowAround(const eng::Node* node)
{
    // The search starts at the node itself and climbs, so with nested scroll views the innermost
    // one counts.
    for (; node; node = node->getParent()) {
        if (const auto* view = dynamic_cast<const uix::ScrollView*>(node))
            return view->getViewRect();
    }
    return {{}, eng::visibleSize()};
}

} // namespace

void arriveAt(Journey& game, Screen screen)
{
    game.waitUntil(Util::getScreenName(screen), [screen] { return isScreenRunning(screen); });
    // The screen counts as running before it has slid in, so positions read without this pause
    // could be out of date by the time of the tap.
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

eng::Node* scrollTo(Journey& game, const std::string& text)
{
    constexpr float kMargin = 45;
    constexpr int kMostDrags = 20;
    eng::Node* label = nullptr;
    game.waitUntil(text, [&] { return (label = findUnfolded(game, text)) != nullptr; });
    const eng::Rect window = windowAround(label);
    // The grip sits close to the window's left edge and just above its bottom, which leaves room
    // for the upward drag.
    const eng::Vec2 grip = window.origin + eng::Vec2(3, 20);
    // World y grows upwards, so a label below the window has too small a y and the list is pulled
    // up. With the window's bottom at 60 the label must reach 105; from -150 that takes three
    // drags if each carries the list 101. A label that is already high enough causes no drag, and
    // after 20 drags the label is returned wherever it is.
    for (int drags = 0; drags < kMostDrags && label->getWorldPosition().y < window.minY() + kMargin; ++drags) {
        game.press(grip);
        game.moveTo(grip + eng::Vec2(0, 100));
        game.moveTo(grip + eng::Vec2(0, 101)); // A slow end leaves the list no momentum.
        game.release();
        game.wait(0.5f);
    }
    return label;
}

void tapStage(Journey& game, int stageId)
{
    // Unlike chooseStage this expects no particular screen to follow, so it also suits a stage
    // whose tap leads elsewhere.
    game.tap(scrollTo(game, questManager().getQuestStageById(stageId).name));
}

void chooseStage(Journey& game, int stageId)
{
    const std::string name = questManager().getQuestStageById(stageId).name;
    scrollTo(game, name);
    game.tapUntil(name, [] { return isScreenRunning(Screen::QuestAllySelect); });
    arriveAt(game, Screen::QuestAllySelect);
}

void chooseAlly(Journey& game)
{
    // The strip lies on the edge of the ally's panel; its parent is the panel.
    const eng::Node* strip = game.waitFor(Util::LS("RECOMMENDED"))->getParent();
    game.wait(0.5f);
    // The tap goes to the panel two levels above the label, after a pause for the list to settle.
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
