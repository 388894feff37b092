// The taps that lead from the home screen into a solo battle. Each step ends once its screen has come to rest.
#pragma once

#include "frame/Screen.h"
#include "tests/support/game/Journey.h"

#include <string>

namespace quest {

/// "Soft Landing", on Verdane.
inline constexpr int kFirstStage = 101;

/// Waits until the screen runs, has slid in and takes touches.
void arriveAt(Journey& game, Screen screen);

/// From the home screen to the planet view.
void openPlanets(Journey& game);
/// From the planet view to the stages of the planet that it shows.
void openStages(Journey& game);
/// Drags the list that holds a text until the text is well inside it.
eng::Node* scrollTo(Journey& game, const std::string& text);
/// Taps a stage in any of the lists, and waits for nothing.
void tapStage(Journey& game, int stageId);
/// From a list that shows the stage to the allies.
void chooseStage(Journey& game, int stageId = kFirstStage);
/// From the allies to the squads, with the recommended ally.
void chooseAlly(Journey& game);
/// Turns the squad screen's carousel one page on.
void nextSquad(Journey& game);
/// Taps the squad screen's button, and waits for nothing.
void tapLaunch(Journey& game);
/// From the squad screen until the battle's scene runs.
void launch(Journey& game);

/// All of it, from the home screen into a stage of the newest planet.
void goIntoBattle(Journey& game, int stageId = kFirstStage);

} // namespace quest
