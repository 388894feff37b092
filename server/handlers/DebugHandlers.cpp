/*
 * Changes the caller's balances, energy, level, units, materials, quests and goals at will. Each
 * handler first makes its change through the rules and then answers with tables read afterwards,
 * so the client sees the new state. Amounts come from the parameters, while the handlers that
 * complete or hand out everything walk the tables in ctx.world.
 */
#include "server/handlers/DebugHandlers.h"

#include "server/rules/Energy.h"
#include "server/rules/Goals.h"
#include "server/rules/Items.h"
#include "server/rules/Offers.h"
#include "server/rules/Profile.h"
#include "server/rules/Rewards.h"
#include "server/rules/StageProgress.h"
#include "server/rules/Tutorial.h"
#include "server/rules/Units.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

namespace server::handlers::debug {
namespace {

constexpr int kMaxUnitsAtOnce = 200;
constexpr int kMaxLevelsAtOnce = 9999;
constexpr int kMaterialsOfEachKind = 100;

Json addToBalance(const Context& ctx, Currency currency, const char* parameter)
{
    earn(ctx, currency, ctx.params.integer(parameter));
    return holdings(ctx);
}

} // namespace

Json addSummonPoints(const Context& ctx)
{
    return addToBalance(ctx, Currency::SummonPoints, "gacha_point");
}

Json addPrism(const Context& ctx)
{
    return addToBalance(ctx, Currency::Prism, "wallet_point");
}

Json addCredits(const Context& ctx)
{
    return addToBalance(ctx, Currency::Credits, "credit");
}

Json setStamina(const Context& ctx)
{
    // The limit is the player's present maximum. With a maximum of 40, a request for 41 is
    // refused, not cut down to 40.
    setEnergy(ctx, ctx.params.integer("stamina", 0, currentEnergy(ctx).maximum));
    return holdings(ctx);
}

Json addLevels(const Context& ctx)
{
    // The parameter is a number of levels to add, not a target: at level 5, a value of 3 raises
    // the player to level 8.
    raiseToLevel(ctx, playerLevel(ctx) + ctx.params.integer("level", 1, kMaxLevelsAtOnce));
    return holdings(ctx);
}

Json addUnits(const Context& ctx)
{
    const int unitId = ctx.params.integer("unit_id");
    // The quantity is read once, before the first unit is granted, so a bad one is refused with
    // nothing handed out.
    for (int left = ctx.params.integer("quantity", 1, kMaxUnitsAtOnce); left > 0; --left)
        grantUnit(ctx, unitId);
    return holdings(ctx);
}

Json deleteUnits(const Context& ctx)
{
    removeUnitsOutsideSquads(ctx);
    return holdings(ctx);
}

Json addMaterials(const Context& ctx)
{
    for (const Material& material : ctx.world.materials)
        grantItem(ctx, material.id, kMaterialsOfEachKind);
    return Json::object({{"user_items", itemTable(ctx)}});
}

Json completeQuests(const Context& ctx)
{
    for (const Stage& stage : ctx.world.stages) {
        // The tutorial's stage is left out and keeps whatever progress it has.
        if (stage.id != kTutorialStageId)
            recordClear(ctx, stage.id, stage.mode);
    }
    return Json::object({{"user_quest", questProgress(ctx)}, {"user_goal", goalTable(ctx)}});
}

Json deleteQuests(const Context& ctx)
{
    resetStageProgress(ctx);
    resetOfferCountdowns(ctx);
    return Json::object({{"user_quest", stageProgressTable(ctx)}, {"user_sale_item_countdown", countdownTable(ctx)}});
}

Json completeGoals(const Context& ctx)
{
    for (const Goal& goal : ctx.world.goals)
        markGoalReached(ctx, goal.id);
    return holdings(ctx);
}

Json deleteGoals(const Context& ctx)
{
    resetGoals(ctx);
    return holdings(ctx);
}

} // namespace server::handlers::debug
