/*
 * Checks how units are enhanced, morphed, sold and arranged in squads. Expected values are mostly
 * worked out from the world's tables rather than written down. Tests name their units by the ids
 * in the new player's account: unitIds for the extra units asked for in the setup, squadIds for
 * the squad's units by slot.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Units = ServerTest;

constexpr int kLeader = 110;
constexpr int kCommonUnit = 1;
constexpr int kHpBonusUnit = 96;

/// The user-unit ids of the squad at that order, by slot; 0 for an empty one.
std::vector<int> slotsOf(const Json& squads, int order)
{
    // Starts as three zeros, so a squad that is not there reads as three empty slots; at() throws
    // on a slot beyond the third.
    std::vector<int> slots(3);
    for (const auto& [id, squad] : squads.members()) {
        for (const auto& [key, member] : squad["deck_units"].members()) {
            if (squad["deck_order"] == order)
                slots.at(static_cast<std::size_t>(member["user_unit_order"].asInt())) = member["user_unit_id"].asInt();
        }
    }
    return slots;
}

Json place(const Player& player, int order, int slot, int userUnitId)
{
    return player.post("deck/unit",
                       {{"deckOrder", text(order)}, {"userUnitOrder", text(slot)}, {"userUnitId", text(userUnitId)}});
}

TEST_F(Units, EnhancingUsesUpMaterialsAndCreditsAndGivesWhatTheTablesSay)
{
    // The materials' levels, 3 and 2, make the factor 5 in the expected experience. That figure
    // also needs both kinds to share an element, which is asserted first.
    const Player player = newPlayer({.units = {{kCommonUnit, 3}, {kCommonUnit, 2}}, .credits = 100'000});
    const int target = player.squadIds[0];
    const Json answer = player.post(
        "unit/enhance", {{"target", text(target)}, {"material", idList(player.unitIds)}, {"tutorial", "0"}});

    const UnitKind& leader = world().units.at(kLeader);
    const Rarity& rarity = world().rarities.at(leader.rarity);
    ASSERT_EQ(world().units.at(kCommonUnit).element, leader.element);
    ASSERT_FALSE(answer["overloaded"].asBool());
    const Json unit = rowWith(answer["units"], "id", target);
    EXPECT_EQ(unit["unit_exp"].asDouble(), 5 * world().rarities.at(1).materialExp * world().rules.sameElementExpRate);
    const int level = unit["unit_level"].asInt();
    EXPECT_GT(level, 1);
    // What is left over must be less than the next level costs, or the unit should have risen
    // further.
    EXPECT_LT(unit["unit_levelup_exp"].asInt(), rarity.levelExp.at(static_cast<std::size_t>(level) + 1));
    EXPECT_EQ(unit["attack"], world().statsAt(leader, level).attack);
    // The first of the two materials costs one price, the second the repeat price.
    EXPECT_EQ(answer["user"]["credit"], 100'000 - rarity.prices[0].first - rarity.prices[0].repeat);
    EXPECT_TRUE(rowWith(answer["units"], "unit_id", kCommonUnit).isNull());
    EXPECT_EQ(answer["user_goal"].size(), 1u);
}

TEST_F(Units, BoostsAndLootAreInheritedAndSurviveAMorph)
{
    const Player player =
        newPlayer({.units = {{kHpBonusUnit}, {kLeader}}, .squad = {{kLeader, 99}}, .credits = 100'000});
    const int target = player.squadIds[0];
    player.post("unit/enhance", {{"target", text(target)}, {"material", idList(player.unitIds)}, {"tutorial", "0"}});
    const Json answer = player.post("unit/morph", {{"base_user_unit_id", text(target)},
                                                   {"is_in_squad", "1"},
                                                   {"client_data_ver", text(player.get("data/version")["version"])}});

    const UnitKind& before = world().units.at(kLeader);
    const Json unit = rowWith(answer["units"], "id", answer["new_user_unit_id"]);
    EXPECT_EQ(unit["unit_id"], before.morphsInto);
    EXPECT_EQ(unit["unit_level"], 1);
    EXPECT_EQ(unit["hp"], world().units.at(before.morphsInto).initial.hp);
    // The leader's boost counts twice, once its own and once from the copy used as material, and
    // the bonus unit's is added. Level and hp, in contrast, start again from the new kind's first
    // values.
    EXPECT_EQ(unit["boost_hp"], world().units.at(kHpBonusUnit).initialBoost.hp + 2 * before.initialBoost.hp);
    EXPECT_EQ(unit["loot"], 2 * before.initialLoot);
    EXPECT_EQ(slotsOf(answer["squad"], 0)[0], unit["id"].asInt());
    EXPECT_FALSE(rowWith(answer["user_unit_collection"], "unit_id", before.morphsInto).isNull());
    // An empty list would let the loop pass without showing that the morph used up its items.
    ASSERT_FALSE(answer["user_items"].empty());
    for (const Json& item : answer["user_items"])
        EXPECT_EQ(item["quantity"], 0);
}

TEST_F(Units, ASoldUnitPaysItsPriceAndStaysInTheCollection)
{
    const Player player = newPlayer({.units = {{kCommonUnit}, {kCommonUnit}}, .credits = 0});
    const Json answer = player.post("unit/sell", {{"user_unit_id", idList(player.unitIds)}});
    EXPECT_EQ(answer["user"]["credit"], 2 * world().units.at(kCommonUnit).sellPrice);
    EXPECT_TRUE(rowWith(answer["units"], "unit_id", kCommonUnit).isNull());
    EXPECT_FALSE(rowWith(player.get("unit/unit_collection"), "unit_id", kCommonUnit).isNull());
}

TEST_F(Units, SeeingUnitsIgnoresThoseGoneOrOfOthers)
{
    const Player player = newPlayer();
    const Player other = newPlayer();
    // Only the first id is a unit of this player; the other two must change nothing and cause no
    // error.
    player.post("unit/reset_new", {{"user_unit_id", idList({player.squadIds[0], other.squadIds[0], 987654})}});
    EXPECT_FALSE(player.unit(player.squadIds[0])["new"].asBool());
    EXPECT_TRUE(player.unit(player.squadIds[1])["new"].asBool());
    EXPECT_TRUE(other.unit(other.squadIds[0])["new"].asBool());
}

TEST_F(Units, AUnitPickedForASecondSlotOfItsSquadSwapsSlots)
{
    const Player player = newPlayer();
    const std::vector<int>& ids = player.squadIds;
    // Slot 0 gets the third unit, and the unit it held moves to slot 2. Placing a unit where it
    // already stands changes nothing.
    EXPECT_EQ(slotsOf(place(player, 0, 0, ids[2])["deck"], 0), (std::vector{ids[2], ids[1], ids[0]}));
    EXPECT_EQ(slotsOf(place(player, 0, 1, ids[1])["deck"], 0), (std::vector{ids[2], ids[1], ids[0]}));

    place(player, 3, 0, ids[0]);
    // Slot 2 was empty, so the swap leaves slot 0 empty. Squad 0 still holds the same unit,
    // because swaps stay within one squad.
    const Json squads = place(player, 3, 2, ids[0])["deck"];
    EXPECT_EQ(slotsOf(squads, 3), (std::vector{0, 0, ids[0]}));
    EXPECT_EQ(slotsOf(squads, 0), (std::vector{ids[2], ids[1], ids[0]}));
}

TEST_F(Units, OthersAlwaysSeeALeaderWhicheverSquadIsInUse)
{
    const Player player = newPlayer();
    const auto leaderSeen = [&] {
        return player.get("friend/search", {{"invite_id", player.inviteId}})["user"]["user_unit"]["id"].asInt();
    };
    // Squad 2 is still empty, so others see the leader of squad 0 until a unit is placed in it.
    EXPECT_EQ(player.post("mydata/deck", {{"deckOrder", "2"}})["deck_in_use"], 2);
    EXPECT_EQ(leaderSeen(), player.squadIds[0]);

    // The last squad in the answer is taken as the one just filled. Deleting it leaves one squad
    // and puts squad 0 back in use.
    const Json squadId = place(player, 2, 0, player.squadIds[1])["deck"].members().back().second["id"];
    EXPECT_EQ(leaderSeen(), player.squadIds[1]);
    EXPECT_EQ(player.post("deck/delete", {{"deckId", text(squadId)}}).size(), 1u);
    EXPECT_EQ(player.user()["deck_in_use"], 0);
}

TEST_F(Units, MaterialsCombineOneAtATime)
{
    const Player player = newPlayer({.items = {{1, 25}, {2, 0}}});
    // One call turns 10 of item 1 into one of item 2, though 25 would be enough for two.
    const Json items = player.post("item/upgrade_morph_material", {{"base_material", "1"}})["user_items"];
    EXPECT_EQ(rowWith(items, "item_id", 1)["quantity"], 15);
    EXPECT_EQ(rowWith(items, "item_id", 2)["quantity"], 1);
}

} // namespace
} // namespace server
