// The taps of co-op play: through the lobby into a room, and from there through a shared battle.
#pragma once

#include "data/coop/RoomData.h"
#include "tests/support/game/Crew.h"

class Quest;

namespace coop {

/// "Wingmates", on the planet that a new player's co-op map opens on.
inline constexpr int kFirstStage = 1100;
inline constexpr const char* kTerminated = "COOPERATIVE MISSION TERMINATED";

// One game. Each step ends once its screen has come to rest.

/// From the home screen to the public lobby.
void enterLobby(Journey& game);
/// Starts the game and goes from the home screen to the lobby.
void openLobby(Journey& game, RoomType type);
/// From the lobby by way of the map into a room for the first stage.
void hostRoom(Journey& game);
/// The last part of that, from the list of stages.
void hostFromStageList(Journey& game);
/// A short cut from the lobby into a public room for any stage.
void hostRoom(Journey& game, int stageId);
void joinPublicRoom(Journey& game);
/// Replaces what the open passcode popup holds, and submits it.
void enterPasscode(Journey& game, const std::string& passcode);
/// Holds the lead unit's icon in the room until its detail opens.
void openUnitDetail(Journey& game);
/// Waits for a dialog that ends the room, and follows its button back to the lobby.
void dismissEnding(Journey& game, const std::string& title, const std::string& button, const std::string& shot = "");
/// Null when no battle is running.
Quest* battle();

// A crew, whose first player hosts.

/// Brings everybody into one public room.
void gather(Crew& crew, int stageId);
/// The host starts, and everybody waits for the battle.
void launch(Crew& crew);

/// Everybody plays to the victory and waits for the result. Fails unless all saw the same states, and returns how many.
std::size_t winTogether(Crew& crew);

} // namespace coop
