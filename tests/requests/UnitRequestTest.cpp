/*
 * Checks that the unit, item and goal managers agree with the server after syncs, squad changes,
 * sales, enhancements, morphs and goal claims. Tests set up a state by editing the account on the
 * server, which the client does not notice until it syncs or an answer brings the change.
 * Enhancement, morph and material answers come back as raw data, which the test itself loads into
 * the managers before reading them. Expected amounts come mostly from the client's own catalogue
 * and previews, so the two sides are compared with each other.
 */
#include "data/goal/GoalManager.h"
#include "data/item/ItemManager.h"
#include "server/rules/Goals.h"
#include "server/rules/Items.h"
#include "server/rules/Squads.h"
#include "server/rules/Units.h"
#include "tests/requests/RequestTest.h"

using testing::ElementsAre;

namespace {

using UnitRequests = RequestTest;

constexpr int kFireLeader = 110;
constexpr int kCommonUnit = 1;
constexpr int kOtherUnit = 12;
constexpr int kHpAmp = 96;
constexpr int kPebble = 1;
constexpr int kStone = 2;

TEST_F(UnitRequests, EachTableCanBeFetchedAgain)
{
    start();
    int userUnitId = 0;
    editAccount([&](const server::Context& ctx) {
        userUnitId = grantUnit(ctx, kCommonUnit);
        placeInSquad(ctx, 4, 2, userUnitId);
        setItemCount(ctx, kStone, 6);
    });
    // Without a callback the sync returns its status and the new rows are already in place. The
    // form with a callback is tried after the second edit.
    EXPECT_THAT(unitManager().syncUserUnit(), Succeeded());
    EXPECT_EQ(unitManager().getUserUnitById(userUnitId).level, 1);
    EXPECT_THAT(itemManager().syncUserItem(), Succeeded());
    EXPECT_EQ(itemManager().getUserItemById(kStone).quantity, 6);
    EXPECT_THAT(ask(unitManager(), &UnitManager::syncSquad), Succeeded());
    // The unit was put in the third slot. An empty first slot reads -1, while an empty later slot
    // reads 0.
    EXPECT_THAT(unitManager().getSquadByOrder(4).userUnitIds, ElementsAre(-1, 0, userUnitId));
    // Syncing the units leaves the collection alone, so the unit counts as new until the
    // collection is fetched as well.
    EXPECT_TRUE(unitManager().isNewCollection(kCommonUnit));
    EXPECT_THAT(ask(unitManager(), &UnitManager::syncUserUnitCollection), Succeeded());
    EXPECT_FALSE(unitManager().isNewCollection(kCommonUnit));

    // Changes the values once more, so that the second round of syncs cannot pass on what the
    // first one left behind.
    editAccount([&](const server::Context& ctx) {
        setUnitLevel(ctx, userUnitId, 5);
        setItemCount(ctx, kStone, 0);
    });
    EXPECT_THAT(ask(unitManager(), &UnitManager::syncUserUnit), Succeeded());
    EXPECT_EQ(unitManager().getUserUnitById(userUnitId).level, 5);
    EXPECT_THAT(ask(itemManager(), &ItemManager::syncUserItem), Succeeded());
    EXPECT_EQ(itemManager().getUserItemById(kStone).quantity, 0);
}

TEST_F(UnitRequests, ASquadIsBuiltRearrangedAndCleared)
{
    start();
    UnitManager& units = unitManager();
    const std::vector<int> ids = game.account().squadIds;
    const auto place = [&](int slot, int userUnitId) {
        return ask(units, &UnitManager::postSquadUnit, units.getSquadByOrder(2).id, 2, userUnitId, slot);
    };
    EXPECT_THAT(place(0, ids[0]), Succeeded());
    EXPECT_THAT(place(1, ids[1]), Succeeded());
    // Placing a unit that is already in the squad swaps the two. The slots go from a, b, empty to
    // b, a, empty, so nobody appears twice or drops out.
    EXPECT_THAT(place(0, ids[1]), Succeeded());
    // The shifted id belongs to none of the player's units. The refusal must leave the third slot
    // at 0.
    EXPECT_THAT(place(2, ids[2] + 1000), RefusedWith("You do not own that unit."));
    EXPECT_THAT(units.getSquadByOrder(2).userUnitIds, ElementsAre(ids[1], ids[0], 0));

    EXPECT_THAT(ask(units, &UnitManager::deleteSquad, units.getSquadByOrder(2).id), Succeeded());
    EXPECT_TRUE(units.getIsSquadEmpty(2));
    // With squad 2 cleared, the units in use are again those of the starting squad, in its order.
    EXPECT_EQ(units.getUserUnitsInUse(), ids);
}

TEST_F(UnitRequests, AUnitIsSeenLockedUnlockedAndSold)
{
    start({.units = {{kCommonUnit}, {kOtherUnit}}, .credits = 0});
    UnitManager& units = unitManager();
    const std::vector<int> ids = game.account().unitIds;
    // The flag is set on the server for both units, so that the next request can clear one and
    // leave the other.
    editAccount([](const server::Context& ctx) { ctx.db.run("UPDATE units SET is_new = 1"); });
    // The second id is not one of the player's. It is ignored without failing the request, and
    // ids[1] stays new.
    EXPECT_THAT(ask(units, &UnitManager::postUnitResetNew, std::vector{ids[0], ids[1] + 1000}), Succeeded());
    EXPECT_FALSE(units.getUserUnitById(ids[0]).isNew);
    EXPECT_TRUE(units.getUserUnitById(ids[1]).isNew);

    EXPECT_THAT(ask(units, &UnitManager::postUnitUpdateLockStatus, ids[1], true), Succeeded());
    EXPECT_TRUE(units.getUserUnitById(ids[1]).isLocked);
    // One locked unit stops the whole sale. The other must not be sold alone, as both are still
    // there to be sold after the unlock.
    EXPECT_THAT(ask(units, &UnitManager::postUnitDisposal, ids), RefusedWith("That unit is locked."));
    EXPECT_THAT(ask(units, &UnitManager::postUnitUpdateLockStatus, ids[1], false), Succeeded());
    EXPECT_THAT(ask(units, &UnitManager::postUnitDisposal, ids), Succeeded());
    // Looking up a unit that is gone gives a record with userUnitId -1.
    EXPECT_EQ(units.getUserUnitById(ids[0]).userUnitId, -1);
    // Credits started at 0, so the balance is exactly the two sell prices.
    EXPECT_EQ(profile().credit,
              units.getUnitInfoByUnitId(kCommonUnit).sellPrice + units.getUnitInfoByUnitId(kOtherUnit).sellPrice);
}

TEST_F(UnitRequests, AnEnhancementComesOutAsPreviewed)
{
    constexpr int kRareUnit = 8;
    start({.units = {{kRareUnit, 3}, {kRareUnit}, {kCommonUnit, 4}, {kCommonUnit}, {kHpAmp}}, .credits = 50'000});
    UnitManager& units = unitManager();
    const int target = game.account().unitIds[0];
    // The first unit is the target, which leaves the other four as materials.
    const std::vector<int> ids(game.account().unitIds.begin() + 1, game.account().unitIds.end());
    // The preview takes its materials in a container of its own. Clearing it first leaves 0 in any
    // place the ids do not fill.
    UnitManager::MaterialIds materials{};
    std::ranges::copy(ids, materials.begin());

    const Answer answer = ask(units, &UnitManager::postUnitEnhancement, target, ids, false);
    ASSERT_THAT(answer, Succeeded());
    ASSERT_FALSE(answer.value["overloaded"].asBool());
    // The manager has applied nothing yet, so it can still preview.
    const int level = units.getReachedLevel(target, units.getGainedExp(target, materials));
    // Stats are previewed for the level reached, so the level has to be worked out before them.
    const UnitManager::StatMap stats = units.getReachedStats(target, level);
    const UnitManager::StatMap boosts = units.getReachedBoostStats(target, materials);
    const int loot = units.getReachedLoot(target, materials);
    EXPECT_EQ(answer.value["user"]["credit"].asInt(), 50'000 - units.getEnhancementCost(target, materials));

    // Loading the answer replaces the target with its enhanced form. Previews taken after this
    // would start from the wrong unit, which is why they all stand above.
    units.setUserUnits(answer.value["units"]);
    const UserUnit unit = units.getUserUnitById(target);
    // The target started at level 3. Without a real rise, the comparisons below could pass on an
    // enhancement that did nothing.
    EXPECT_GT(level, 3);
    EXPECT_EQ(std::pair(unit.level, unit.loot), std::pair(level, loot));
    using enum StatType;
    EXPECT_EQ(stats, (UnitManager::StatMap{{Hp, unit.hp}, {Attack, unit.attack}, {Speed, unit.speed}}));
    EXPECT_EQ(boosts, (UnitManager::StatMap{
                          {Hp, unit.additiveHp}, {Attack, unit.additiveAttack}, {Speed, unit.additiveSpeed}}));
}

TEST_F(UnitRequests, ALeaderMorphsAlsoOnLastWeeksMasterData)
{
    start({.squad = {{kFireLeader, 99}}});
    const int leader = game.account().squadIds[0];
    // The game logged in before the jump and nothing here fetches the master data again, so the
    // morph is asked with data seven days old.
    game.skipTime(7 * kDay);
    const Answer answer = ask(unitManager(), &UnitManager::postUnitMorph, leader, true);
    ASSERT_THAT(answer, Succeeded());
    unitManager().setUserUnits(answer.value["units"]);
    // The leader keeps its place in the squad and its own id. What changes is the unit it points
    // to.
    EXPECT_EQ(unitManager().getMissionSquadUserUnit(0).unitId,
              unitManager().getUnitEvolutionByUnitId(kFireLeader).resultUnitId);
    itemManager().loadUserItem(answer.value["user_items"]);
    EXPECT_EQ(itemManager().getUserItemById(kPebble).quantity, 0);
}

TEST_F(UnitRequests, MaterialsCombineByTheCataloguesPath)
{
    start({.items = {{kPebble, 13}, {kStone, 0}}});
    const MorphUpgradePath path = itemManager().getMorphUpgradePath(kPebble);
    const Answer answer = ask(itemManager(), &ItemManager::postMorphMaterialUpgrade, kPebble);
    itemManager().loadUserItem(answer.value["user_items"]);
    EXPECT_EQ(itemManager().getUserItemById(kPebble).quantity, 13 - path.requirement);
    EXPECT_EQ(itemManager().getUserItemById(path.nextMaterialId).quantity, 1);
    // The first upgrade works with 13 pebbles and the second must not, so the requirement lies
    // between 7 and 13. With 10, for example, 3 would be left.
    EXPECT_THAT(ask(itemManager(), &ItemManager::postMorphMaterialUpgrade, kPebble),
                RefusedWith("You do not have enough morph materials."));
}

TEST_F(UnitRequests, AGoalPaysOnceAndASecondClaimCatchesTheClientUp)
{
    constexpr int kAmpGoal = 21;
    constexpr int kCreditsGoal = 51;
    constexpr int kMegaAmp = 94;
    start({.credits = 0});
    GoalManager& goals = goalManager();
    editAccount([](const server::Context& ctx) {
        markGoalReached(ctx, kAmpGoal);
        markGoalReached(ctx, kCreditsGoal);
    });
    EXPECT_THAT(ask(goals, &GoalManager::syncUserGoal), Succeeded());
    // The goals were reached on the server, so the client learns of both rewards from the sync
    // above.
    EXPECT_EQ(goals.getCompletedGoalRewardCount(), 2);

    EXPECT_THAT(ask(goals, &GoalManager::postUserGoal, kAmpGoal), Succeeded());
    EXPECT_EQ(unitManager().getUserUnits().back().unitId, kMegaAmp);
    EXPECT_FALSE(unitManager().isNewCollection(kMegaAmp));

    // Claims the second goal on the server alone. The client still believes that its reward is
    // waiting.
    editAccount([](const server::Context& ctx) { claimGoal(ctx, kCreditsGoal); });
    EXPECT_THAT(ask(goals, &GoalManager::postUserGoal, kCreditsGoal),
                RefusedWith("There is no reward to claim for that goal."));
    // The request was refused, yet the client now has the credits paid on the server and no longer
    // counts a reward. A refusal therefore has to bring the current state along.
    EXPECT_EQ(profile().credit, goals.getGoalById(kCreditsGoal).quantity);
    EXPECT_EQ(goals.getCompletedGoalRewardCount(), 0);
}

} // namespace
