// A player's five squads of three; the wire calls them decks.
#pragma once

#include "server/core/Context.h"

namespace server {

constexpr int kSquadCount = 5;
constexpr int kSquadSize = 3;

extern const char* const kSquadSchema;

/// Puts one of the player's units into a slot. A unit that already stands in that squad swaps slots.
void placeInSquad(const Context& ctx, int order, int slot, int userUnitId);
/// Takes any order, full or not: the screen before a mission reports each squad that the player leafs past.
void useSquad(const Context& ctx, int order);
/// Refuses the first squad. When it was the one in use, the first squad takes over.
void deleteSquad(const Context& ctx, int squadId);

/// 0 when the player has no squad at that order.
int squadIdAt(const Context& ctx, int order);
bool isInSquad(const Context& ctx, int userUnitId);
/// The "user_unit" row of the first unit in the squad in use, or in the first squad while that one is empty.
Json leaderUnit(const Context& ctx);

/// The "deck_user" object.
Json squadTable(const Context& ctx);

} // namespace server
