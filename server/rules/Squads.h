// A player's five squads of three; the wire calls them decks.
#pragma once

#include "server/core/Context.h"

namespace server {

constexpr int kSquadCount = 5;
constexpr int kSquadSize = 3;

extern const char* const kSquadSchema;

/// Puts one of the player's units into a slot. A unit that already stands in that squad swaps slots.
void placeInSquad(const Context& ctx, int order, int slot, int userUnitId);
/// Refuses a squad that is not full.
void useSquad(const Context& ctx, int order);
/// Refuses the first squad. When it was the one in use, the first squad takes over.
void deleteSquad(const Context& ctx, int squadId);

/// 0 when the player has no squad at that order.
int squadIdAt(const Context& ctx, int order);
bool isInSquad(const Context& ctx, int userUnitId);
/// The "user_unit" row of the first unit in the squad in use; null for a player without one.
Json leaderUnit(const Context& ctx);

/// The "deck_user" object.
Json squadTable(const Context& ctx);

} // namespace server
