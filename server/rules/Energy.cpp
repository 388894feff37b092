/*
 * Works out energy when it is asked for, from the stored points and the time since they were
 * stored, so no timer is needed. currentEnergy only reads; the functions that change energy store
 * both values together.
 */
#include "server/rules/Energy.h"

#include "server/rules/Profile.h"
#include "server/world/PlayerRecords.h"

#include <algorithm>

namespace server {
namespace {

void store(const Context& ctx, int points, Time updated)
{
    ctx.db.run("UPDATE players SET stamina = ?, stamina_updated = ? WHERE uid = ?", {points, updated, ctx.uid});
}

} // namespace

Energy currentEnergy(const Context& ctx)
{
    const Json row = ctx.db.row("SELECT stamina, stamina_updated FROM players WHERE uid = ?", {ctx.uid});
    const int stored = row["stamina"].asInt();
    const int maximum = levelRow(ctx).energy;
    // A stored time ahead of now would otherwise give a negative gain.
    const Time since = std::min(row["stamina_updated"].asInt64(), ctx.now);
    const Time regained = (ctx.now - since) / kSecondsPerEnergyPoint;
    // Time spent at the maximum does not count towards the next point.
    if (stored + regained >= maximum)
        return {std::max(stored, maximum), maximum, ctx.now};
    // The time moves on by whole points only. After 400 seconds, 2 points are back and 360 seconds
    // used, so 40 already count towards the next.
    return {stored + static_cast<int>(regained), maximum, since + regained * kSecondsPerEnergyPoint};
}

void setEnergy(const Context& ctx, int points)
{
    store(ctx, points, ctx.now);
}

void refillEnergy(const Context& ctx)
{
    const Energy energy = currentEnergy(ctx);
    setEnergy(ctx, std::max(energy.points, energy.maximum));
}

void spendEnergy(const Context& ctx, int points)
{
    const Energy energy = currentEnergy(ctx);
    require(energy.points >= points, "You do not have enough energy.");
    // Keeps the time from currentEnergy, so that spending does not throw away a wait already
    // begun.
    store(ctx, energy.points - points, energy.updated);
}

} // namespace server
