// A player's own row: name, level, capacities and the "user" record built from them.
//
// Other areas may read the table `players` (uid, name, invite_id, level, max_unit, ...) and refer to its uid.
#pragma once

#include "server/core/Context.h"

#include <string>

namespace server {

struct PlayerLevel;

extern const char* const kProfileSchema;

/// Adds a player of level 1 with full energy, who owns nothing and cannot log in yet. Gives the uid.
int createPlayer(const Context& ctx, const std::string& name);
bool playerExists(const Context& ctx, int uid);

/// The complete "user" record. The client replaces its whole profile with it.
Json userRecord(const Context& ctx);
/// How others see the player: "uid", "name", "level" and the leader as "user_unit".
Json playerCard(const Context& ctx);

/// The "user_rate" record: what the player said to the rating prompt.
Json ratingRecord(const Context& ctx);
void recordRating(const Context& ctx, bool later);

int playerLevel(const Context& ctx);
/// What the player's level entitles to.
const PlayerLevel& levelRow(const Context& ctx);
/// A new level also refills the energy.
void gainExperience(const Context& ctx, int gain);
/// Gives the experience that is missing to `level`, or to the highest level there is.
void raiseToLevel(const Context& ctx, int level);

int friendCapacity(const Context& ctx);
int unitCapacity(const Context& ctx);
void setUnitCapacity(const Context& ctx, int capacity);

} // namespace server
