/*
 * Registers a player and brings it to the state a test asks for, by way of the same rules that the
 * server plays by. Registration runs in the caller's context, and everything after it in one that
 * acts as the new uid. Progress comes first, then balances and the unit capacity, then the units
 * themselves. The squad's ids are read back at the end, once all placing is done.
 */
#include "server/AccountSetup.h"

#include "server/core/Secrets.h"
#include "server/rules/Accounts.h"
#include "server/rules/Energy.h"
#include "server/rules/Items.h"
#include "server/rules/Profile.h"
#include "server/rules/Squads.h"
#include "server/rules/StageProgress.h"
#include "server/rules/Units.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

#include <limits>

namespace server {
namespace {

constexpr std::size_t kIdentityLength = 20;

int grant(const Context& ctx, const AccountSetup::Unit& unit)
{
    const int id = grantUnit(ctx, unit.unitId, unit.level);
    setUnitLock(ctx, id, unit.locked);
    return id;
}

// At the enhancement step the leader is asked for the largest int as its level, in place of
// looking up its highest.
void arrangeProgress(const Context& ctx, const AccountSetup& setup)
{
    ctx.db.run("UPDATE players SET tutorial_step = ? WHERE uid = ?", {setup.tutorialStep, ctx.uid});
    // The tutorial goes on with the leader's morph.
    if (setup.tutorialStep == TutorialStep::Enhancement)
        setUnitLevel(ctx, leaderUnit(ctx)["id"].asInt(), std::numeric_limits<int>::max());
    if (setup.lessonsSeen) {
        for (const int lesson : kLessons)
            markLessonSeen(ctx, lesson);
    }
    if (setup.loggedInToday) {
        ctx.db.run("UPDATE players SET consecutive_login_counter = 1, cumulative_login_counter = 1, "
                   "previous_daily_login_timestamp = ? WHERE uid = ?",
                   {ctx.now, ctx.uid});
    }
    raiseToLevel(ctx, setup.level);
    // Each stage must exist in the world, which supplies the mode that its clear is recorded
    // under.
    for (const int stageId : setup.clearedStages)
        recordClear(ctx, stageId, ctx.world.stages.at(stageId).mode);
}

void arrangeBalances(const Context& ctx, const AccountSetup& setup)
{
    for (const auto& [itemId, quantity] : setup.items)
        setItemCount(ctx, itemId, quantity);
    // The test is for presence, not for value: credits of 0 empty the balance, while credits left
    // out keep it.
    if (setup.credits)
        setBalance(ctx, Currency::Credits, *setup.credits);
    if (setup.prism)
        setBalance(ctx, Currency::Prism, *setup.prism);
    if (setup.summonPoints)
        setBalance(ctx, Currency::SummonPoints, *setup.summonPoints);
    if (setup.energy)
        setEnergy(ctx, *setup.energy);
    if (setup.maxUnit)
        setUnitCapacity(ctx, *setup.maxUnit);
}

} // namespace

Account setUpAccount(const Context& ctx, const AccountSetup& setup)
{
    Account account{.uuid = randomCode(kIdentityLength), .password = randomCode(kIdentityLength)};
    account.uid = registerAccount(ctx, account.uuid, account.password, setup.name, setup.leaderUnitId);
    // The helpers write to the player in ctx.uid, so they must not be given the caller's context.
    const Context player = ctx.as(account.uid);
    arrangeProgress(player, setup);
    arrangeBalances(player, setup);

    for (const AccountSetup::Unit& unit : setup.units)
        account.unitIds.push_back(grant(player, unit));
    // Slots fill from the leader's on. A squad of two takes slots 0 and 1 and leaves the starting
    // unit in slot 2.
    int slot = 0;
    for (const AccountSetup::Unit& unit : setup.squad)
        placeInSquad(player, 0, slot++, grant(player, unit));

    // Read from the table because squad 0 can mix units placed here with starting ones.
    const Json squads = squadTable(player);
    for (const auto& [id, member] : squads.members().front().second["deck_units"].members())
        account.squadIds.push_back(member["user_unit_id"].asInt());
    account.inviteId = userRecord(player)["invite_id"].asString();
    return account;
}

} // namespace server
