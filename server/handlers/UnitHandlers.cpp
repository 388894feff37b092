/*
 * Carries out what a player does with units, squads, materials and goal rewards. A handler takes
 * its parameters from the request, lets the rule functions make the change through ctx, and reads
 * the tables for its answer last, so that they show the result. Some actions also move the
 * tutorial on, which has to happen before the user record is read for the answer.
 */
#include "server/handlers/UnitHandlers.h"

#include "server/api/Services.h"
#include "server/rules/Goals.h"
#include "server/rules/Items.h"
#include "server/rules/Profile.h"
#include "server/rules/Rewards.h"
#include "server/rules/Squads.h"
#include "server/rules/Tutorial.h"
#include "server/rules/UnitGrowth.h"
#include "server/rules/Units.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

namespace server::handlers {

Json enhance(const Context& ctx)
{
    const bool overloaded =
        enhanceUnit(ctx, ctx.params.integer("target"), ctx.params.distinctIds("material", kMaxMaterials));
    // Enhancing is possible outside the tutorial too, so the client has to say when it counts as
    // the tutorial's step.
    if (ctx.params.flag("tutorial"))
        advanceTutorial(ctx, TutorialStep::Enhancement);
    return Json::object({{"action", "enhancement_success"},
                         {"overloaded", overloaded},
                         {"units", unitTable(ctx)},
                         {"user", userRecord(ctx)},
                         {"user_goal", goalTable(ctx)}});
}

Json morph(const Context& ctx)
{
    // With other master data the player has agreed to another price, or another result.
    require(ctx.services.masterVersions.isOfThisWorld(ctx.params.integer("client_data_ver"), ctx.now),
            "The game's data has been updated. Please restart the game.");
    const int userUnitId = ctx.params.integer("base_user_unit_id");
    morphUnit(ctx, userUnitId);
    advanceTutorial(ctx, TutorialStep::Morph);
    // The unit keeps its id through the change: new_user_unit_id is the very id that came in as
    // base_user_unit_id.
    return Json::object({{"action", "morph_success"},
                         {"new_user_unit_id", userUnitId},
                         {"units", unitTable(ctx)},
                         {"user", userRecord(ctx)},
                         {"user_items", itemTable(ctx)},
                         {"user_goal", goalTable(ctx)},
                         {"user_unit_collection", collectionTable(ctx)},
                         {"squad", squadTable(ctx)}});
}

Json sell(const Context& ctx)
{
    // The ids must be distinct, because each round pays for a unit and then removes it.
    for (const int id : ctx.params.distinctIds("user_unit_id")) {
        // The price is found through the unit's own record, so this has to run before removeUnit.
        earn(ctx, Currency::Credits, ctx.world.units.at(spareUnit(ctx, id)["unit_id"].asInt()).sellPrice);
        removeUnit(ctx, id);
    }
    return Json::object({{"units", unitTable(ctx)}, {"user", userRecord(ctx)}});
}

Json seeUnits(const Context& ctx)
{
    for (const int id : ctx.params.integers("user_unit_id"))
        markUnitSeen(ctx, id);
    return Json::object({{"units", unitTable(ctx)}});
}

Json lockUnit(const Context& ctx)
{
    // The id to lock is taken from the record that ownUnit returns, not straight from the request.
    const Json unit = ownUnit(ctx, ctx.params.integer("user_unit_id"));
    setUnitLock(ctx, unit["id"].asInt(), ctx.params.flag("lock_status"));
    return Json::object({{"units", unitTable(ctx)}});
}

Json setSquadUnit(const Context& ctx)
{
    // Squads and the places in them are counted from 0, so the last valid order is kSquadCount -
    // 1.
    const int order = ctx.params.integer("deckOrder", 0, kSquadCount - 1);
    // The squad is chosen by its order alone. An id sent along is only compared with the squad at
    // that order, and may be left out.
    if (ctx.params.has("deckId"))
        require(ctx.params.integer("deckId", 1) == squadIdAt(ctx, order), "You have no such squad.");
    placeInSquad(ctx, order, ctx.params.integer("userUnitOrder", 0, kSquadSize - 1), ctx.params.integer("userUnitId"));
    advanceTutorial(ctx, TutorialStep::SquadEdit);
    return Json::object({{"deck", squadTable(ctx)}, {"user", userRecord(ctx)}});
}

Json clearSquad(const Context& ctx)
{
    deleteSquad(ctx, ctx.params.integer("deckId"));
    // Here the squad table is the whole answer, while setSquadUnit puts it under "deck".
    return squadTable(ctx);
}

Json combineMaterials(const Context& ctx)
{
    const Material* base = ctx.world.materials.find(ctx.params.integer("base_material"));
    // An unknown id gives a null pointer, which must be ruled out before the field is read. A
    // combinesInto of 0 marks a material with no product.
    require(base && base->combinesInto != 0, "That material cannot be combined.");
    // Spending comes first, so that an exception from it leaves nothing granted. With a
    // combineCount of 5, one call takes five of the base material and gives one of the product.
    spendItem(ctx, base->id, base->combineCount);
    grantItem(ctx, base->combinesInto, 1);
    return Json::object({{"user_items", itemTable(ctx)}});
}

Json claimGoalReward(const Context& ctx)
{
    // The tables go with the refusal too: a client that asks twice has missed the first answer.
    if (!claimGoal(ctx, ctx.params.integer("goal_id")))
        throw Refusal("There is no reward to claim for that goal.", "", holdings(ctx));
    return holdings(ctx);
}

} // namespace server::handlers
