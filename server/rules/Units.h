// The units that players own, and the collection of all they ever owned. User-unit ids are unique across players.
#pragma once

#include "server/core/Context.h"

namespace server {

extern const char* const kUnitSchema;

/// Gives the player a unit, marked as new, also beyond the capacity. Gives its user-unit id.
int grantUnit(const Context& ctx, int unitId, int level = 1);
/// Sets the level, cut down to the unit's highest, and the stats that go with it.
void setUnitLevel(const Context& ctx, int userUnitId, int level);
void setUnitLock(const Context& ctx, int userUnitId, bool locked);
/// Takes the "new" mark off. Ignores a unit that the player does not have.
void markUnitSeen(const Context& ctx, int userUnitId);
void removeUnit(const Context& ctx, int userUnitId);
/// Also strikes them from the collection.
void removeUnitsOutsideSquads(const Context& ctx);
void addToCollection(const Context& ctx, int unitId);

/// A "user_unit" row of any player; null when there is none.
Json findUnit(const Context& ctx, int userUnitId);
/// One of the player's own "user_unit" rows; refuses any other id.
Json ownUnit(const Context& ctx, int userUnitId);
/// Like ownUnit(), for a unit about to be used up: also refuses one that is locked or in a squad.
Json spareUnit(const Context& ctx, int userUnitId);

/// Places left in the inventory; negative when it is overfull.
int freeUnitRoom(const Context& ctx);
/// Refuses the request when the inventory is full.
void requireUnitRoom(const Context& ctx);

/// The "user_unit" list.
Json unitTable(const Context& ctx);
/// The "user_unit_collection" list.
Json collectionTable(const Context& ctx);

} // namespace server
