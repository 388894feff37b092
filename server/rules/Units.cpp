/*
 * Keeps each unit as a row of its own, with its stats stored beside its level. grantUnit inserts
 * the row and leaves level, experience and stats to setUnitLevel, which must also run after a
 * change of kind. Full rows are read through the unit_rows view, which gives columns the names and
 * formats of the client's tables. findUnit, ownUnit and spareUnit check ever more strictly: the
 * first only looks the unit up, the second demands ownership, the third also that it is unlocked
 * and in no squad.
 */
#include "server/rules/Units.h"

#include "server/rules/Profile.h"
#include "server/rules/Squads.h"
#include "server/world/World.h"

namespace server {
namespace {

// Reads the kind from the row each time, so a morph just written is taken into account.
const UnitKind& kindOf(const Context& ctx, int userUnitId)
{
    return ctx.world.units.at(ctx.db.value("SELECT unit_id FROM units WHERE id = ?", {userUnitId}).asInt());
}

/// Never the same second twice, because the screens find the newest unit by this time alone.
Time nextObtainedTime(const Context& ctx)
{
    // Three units granted at second 100 get 100, 101 and 102, so times can run a little ahead of
    // the clock. Once the clock has passed the newest unit, or if there is none, the present time
    // is used.
    return std::max(ctx.now, ctx.db.value("SELECT max(obtained) + 1 FROM units WHERE uid = ?", {ctx.uid}).asInt64());
}

} // namespace

// AUTOINCREMENT keeps the id of a deleted unit from being given out again. The zero stats are
// placeholders until setUnitLevel fills them in. The collection has one row for each kind, however
// many units of it the player has.
const char* const kUnitSchema = R"(
    CREATE TABLE IF NOT EXISTS units (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        uid INTEGER NOT NULL REFERENCES players,
        unit_id INTEGER NOT NULL,
        unit_level INTEGER NOT NULL DEFAULT 1,
        unit_exp INTEGER NOT NULL DEFAULT 0,
        unit_levelup_exp INTEGER NOT NULL DEFAULT 0,
        hp INTEGER NOT NULL DEFAULT 0,
        attack INTEGER NOT NULL DEFAULT 0,
        speed INTEGER NOT NULL DEFAULT 0,
        boost_hp INTEGER NOT NULL,
        boost_attack INTEGER NOT NULL,
        boost_speed INTEGER NOT NULL,
        loot INTEGER NOT NULL,
        is_new INTEGER NOT NULL DEFAULT 1,
        locked INTEGER NOT NULL DEFAULT 0,
        obtained INTEGER NOT NULL
    );
    CREATE INDEX IF NOT EXISTS units_by_owner ON units (uid);
    CREATE VIEW IF NOT EXISTS unit_rows AS
        SELECT id, uid, unit_id, unit_level, unit_exp, unit_levelup_exp, hp, attack, speed, boost_hp, boost_attack,
               boost_speed, loot, is_new AS "new", locked, 1 AS status, datetime(obtained, 'unixepoch') AS obtained
        FROM units;
    CREATE TABLE IF NOT EXISTS collection (
        uid INTEGER NOT NULL REFERENCES players,
        unit_id INTEGER NOT NULL,
        PRIMARY KEY (uid, unit_id)
    ) WITHOUT ROWID;
)";

// Does not look at the room in the inventory; a caller that must respect it asks requireUnitRoom
// or freeUnitRoom first.
int grantUnit(const Context& ctx, int unitId, int level)
{
    const UnitKind& kind = required(ctx.world.units.find(unitId), "There is no such unit.");
    const Stats& boost = kind.initialBoost;
    const int id =
        ctx.db.insert("INSERT INTO units (uid, unit_id, boost_hp, boost_attack, boost_speed, loot, obtained) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {ctx.uid, unitId, boost.hp, boost.attack, boost.speed, kind.initialLoot, nextObtainedTime(ctx)});
    // Needs the row in place, because it looks the kind up by the unit's id.
    setUnitLevel(ctx, id, level);
    addToCollection(ctx, unitId);
    return id;
}

void setUnitLevel(const Context& ctx, int userUnitId, int level)
{
    const UnitKind& kind = kindOf(ctx, userUnitId);
    // Out-of-range levels are pulled in, not refused: with a maximum of 50, 0 becomes 1 and 99
    // becomes 50.
    level = std::clamp(level, 1, kind.maxLevel);
    int experience = 0;
    // Adds up the need of each level from 2 on: level 3 costs the needs of 2 and 3, and level 1
    // costs nothing.
    for (int passed = 2; passed <= level; ++passed)
        experience += formulas::expNeeded(ctx.world.growth, kind.rarity, passed);
    const Stats stats = ctx.world.statsAt(kind, level);
    // Progress towards the next level is cleared, so a caller with experience left over writes it
    // afterwards. The boosts have columns of their own and stay as they are.
    ctx.db.run("UPDATE units SET unit_level = ?, unit_exp = ?, unit_levelup_exp = 0, hp = ?, attack = ?, speed = ? "
               "WHERE id = ? AND uid = ?",
               {level, experience, stats.hp, stats.attack, stats.speed, userUnitId, ctx.uid});
}

// Another player's unit matches no row, so the call passes without effect or refusal.
void setUnitLock(const Context& ctx, int userUnitId, bool locked)
{
    ctx.db.run("UPDATE units SET locked = ? WHERE id = ? AND uid = ?", {locked, userUnitId, ctx.uid});
}

void markUnitSeen(const Context& ctx, int userUnitId)
{
    ctx.db.run("UPDATE units SET is_new = 0 WHERE id = ? AND uid = ?", {userUnitId, ctx.uid});
}

// Checks neither lock nor squad; callers settle that first, with spareUnit or isInSquad.
void removeUnit(const Context& ctx, int userUnitId)
{
    ctx.db.run("DELETE FROM units WHERE id = ? AND uid = ?", {userUnitId, ctx.uid});
}

void removeUnitsOutsideSquads(const Context& ctx)
{
    for (const Json& unit : unitTable(ctx)) {
        // A lock does not save a unit here; only a place in a squad does.
        if (!isInSquad(ctx, unit["id"].asInt()))
            removeUnit(ctx, unit["id"].asInt());
    }
    // Runs after the removals, so that it drops just the kinds of which no unit is left.
    ctx.db.run("DELETE FROM collection WHERE uid = ?1 AND unit_id NOT IN (SELECT unit_id FROM units WHERE uid = ?1)",
               {ctx.uid});
}

void addToCollection(const Context& ctx, int unitId)
{
    ctx.db.run("INSERT OR IGNORE INTO collection VALUES (?, ?)", {ctx.uid, unitId});
}

// Finds units of any player, and gives null for an unknown id, which ownUnit relies on.
Json findUnit(const Context& ctx, int userUnitId)
{
    return ctx.db.row("SELECT * FROM unit_rows WHERE id = ?", {userUnitId});
}

Json ownUnit(const Context& ctx, int userUnitId)
{
    Json unit = findUnit(ctx, userUnitId);
    require(!unit.isNull() && unit["uid"].asInt() == ctx.uid, "You do not own that unit.");
    return unit;
}

Json spareUnit(const Context& ctx, int userUnitId)
{
    Json unit = ownUnit(ctx, userUnitId);
    require(!unit["locked"].asBool(), "That unit is locked.");
    require(!isInSquad(ctx, userUnitId), "That unit is in a squad.");
    return unit;
}

// Can fall below zero, since grants are not held to the capacity: 103 units with room for 100 give
// -3.
int freeUnitRoom(const Context& ctx)
{
    return unitCapacity(ctx) - ctx.db.value("SELECT count(*) FROM units WHERE uid = ?", {ctx.uid}).asInt();
}

// Vouches for one unit only; to grant several, compare their number with freeUnitRoom.
void requireUnitRoom(const Context& ctx)
{
    require(freeUnitRoom(ctx) > 0, "Your inventory is full.");
}

Json unitTable(const Context& ctx)
{
    return ctx.db.rows("SELECT * FROM unit_rows WHERE uid = ? ORDER BY id", {ctx.uid});
}

Json collectionTable(const Context& ctx)
{
    return ctx.db.rows("SELECT uid, unit_id FROM collection WHERE uid = ?", {ctx.uid});
}

} // namespace server
