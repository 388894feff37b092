/*
 * Stores a row for each squad and one for each filled slot, and derives from them the leader and
 * the client's deck table. A squad gets its row when a unit is first placed in it, so an order
 * without a row is an empty squad. The players row holds the order in use, not a squad id, and
 * that order may have no row yet.
 */
#include "server/rules/Squads.h"

#include "server/rules/Units.h"

namespace server {

// The slots leave with their squad through the cascade, which SQLite carries out only while
// foreign keys are enforced on the connection. A unit may stand in several squads at once.
const char* const kSquadSchema = R"(
    CREATE TABLE IF NOT EXISTS squads (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        uid INTEGER NOT NULL REFERENCES players,
        deck_order INTEGER NOT NULL,
        UNIQUE (uid, deck_order)
    );
    CREATE TABLE IF NOT EXISTS squad_slots (
        squad_id INTEGER NOT NULL REFERENCES squads ON DELETE CASCADE,
        slot INTEGER NOT NULL,
        user_unit_id INTEGER NOT NULL REFERENCES units,
        PRIMARY KEY (squad_id, slot)
    ) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS squad_slots_by_unit ON squad_slots (user_unit_id);
)";

void placeInSquad(const Context& ctx, int order, int slot, int userUnitId)
{
    // Refuses a unit of another player before a squad row is made.
    ownUnit(ctx, userUnitId);
    int squadId = squadIdAt(ctx, order);
    if (squadId == 0)
        squadId = ctx.db.insert("INSERT INTO squads (uid, deck_order) VALUES (?, ?)", {ctx.uid, order});

    const Json formerSlot =
        ctx.db.value("SELECT slot FROM squad_slots WHERE squad_id = ? AND user_unit_id = ?", {squadId, userUnitId});
    if (!formerSlot.isNull()) {
        // The old row must go before the other unit can move, because a squad holds one row for
        // each slot. With A in slot 0 and B in slot 1, placing A in slot 1 deletes A's row, moves
        // B to 0 and then inserts A at 1. If slot 1 is empty, the update touches nothing and slot
        // 0 is left empty.
        ctx.db.run("DELETE FROM squad_slots WHERE squad_id = ? AND slot = ?", {squadId, formerSlot});
        ctx.db.run("UPDATE squad_slots SET slot = ? WHERE squad_id = ? AND slot = ?", {formerSlot, squadId, slot});
    }
    // When the unit comes from outside the squad, this puts out whichever unit held the slot.
    ctx.db.run("INSERT OR REPLACE INTO squad_slots VALUES (?, ?, ?)", {squadId, slot, userUnitId});
}

void useSquad(const Context& ctx, int order)
{
    ctx.db.run("UPDATE players SET deck_in_use = ? WHERE uid = ?", {order, ctx.uid});
}

void deleteSquad(const Context& ctx, int squadId)
{
    // The uid in the condition makes another player's squad read as null, just like a missing one.
    const Json order = ctx.db.value("SELECT deck_order FROM squads WHERE id = ? AND uid = ?", {squadId, ctx.uid});
    require(!order.isNull(), "You have no such squad.");
    require(order.asInt() != 0, "The first squad cannot be cleared.");
    ctx.db.run("DELETE FROM squads WHERE id = ?", {squadId});
    // Matches only if the deleted squad was the one in use, so any other choice stays.
    ctx.db.run("UPDATE players SET deck_in_use = 0 WHERE uid = ? AND deck_in_use = ?", {ctx.uid, order});
}

int squadIdAt(const Context& ctx, int order)
{
    return ctx.db.value("SELECT id FROM squads WHERE uid = ? AND deck_order = ?", {ctx.uid, order}).asInt();
}

bool isInSquad(const Context& ctx, int userUnitId)
{
    return ctx.db.exists("SELECT 1 FROM squad_slots WHERE user_unit_id = ?", {userUnitId});
}

Json leaderUnit(const Context& ctx)
{
    // The joins drop squads without units, and the descending order puts the squad in use ahead of
    // squad 0. With squad 3 in use, its lowest filled slot wins; if it has none, the rows of squad
    // 0 come first.
    const Json id = ctx.db.value("SELECT user_unit_id FROM players JOIN squads USING (uid) "
                                 "JOIN squad_slots ON squad_id = squads.id "
                                 "WHERE uid = ? AND deck_order IN (deck_in_use, 0) ORDER BY deck_order DESC, slot",
                                 {ctx.uid});
    return findUnit(ctx, id.asInt());
}

Json squadTable(const Context& ctx)
{
    Json table = Json::object();
    for (Json squad :
         ctx.db.rows("SELECT id, uid, deck_order FROM squads WHERE uid = ? ORDER BY deck_order", {ctx.uid})) {
        Json units = Json::object();
        // Keyed by the unit's id, with the slot inside as user_unit_order.
        for (const Json& slot : ctx.db.rows(
                 "SELECT slot AS user_unit_order, user_unit_id FROM squad_slots WHERE squad_id = ?", {squad["id"]}))
            units.set(slot["user_unit_id"].dump(), slot);
        squad.set("deck_units", std::move(units));
        table.set(squad["id"].dump(), squad);
    }
    return table;
}

} // namespace server
