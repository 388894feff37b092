/*
 * Checks the unit catalogue and a player's units from loading through previews, sorting, squads
 * and server answers. The fixture loads a catalogue and then a player into a new manager for each
 * test. Calculations join the two, going from a user unit id to its catalogue unit and on to rows
 * matched by values such as rarity. Squad tests also use the shared user manager, which knows the
 * squad in use. Posts that report through a callback need settle() before their effect can be
 * read.
 */
#include "data/unit/UnitManager.h"

#include "data/user/UserManager.h"
#include "tests/data/DamagedCopies.h"
#include "tests/data/ManagerTest.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Several rows are edge cases: rarity "5" is text, material rarity 1 has two exp rows of which the
// first counts, and skill 72 refers to component 404, which does not exist. Rarity 6 has no cost
// or exp row, so unit 3 adds neither as a material.
constexpr const char* kMaster = R"({
  "unit": [
    {"id": 1, "name": "Ember", "max_level": 20, "unit_group": 4, "gender": 2, "element": 1, "specialty": 3,
     "initial_hp": 1000, "max_hp": 1001, "initial_attack": 200, "max_attack": 201, "initial_speed": 1500,
     "max_speed": 1501, "max_boost_hp": 31, "max_boost_attack": 32, "max_boost_speed": 33, "initial_loot": 6,
     "max_loot": 9, "rarity": "5", "sell_price": 70, "launch_type": 2, "ability_id": 0, "sort_id": 30,
     "super_power_id": 71, "power_id": 72, "turns": 12, "center_x": 13, "center_y": 14, "collision_radius": 15},
    {"id": 2, "element": 3, "unit_group": 1, "rarity": 1, "ability_id": 9, "sort_id": 20, "power_id": 90},
    {"id": 3, "element": 2, "unit_group": 7, "rarity": 6, "ability_id": 8, "sort_id": 10, "power_id": 50}],
  "skill_component": [{"id": 5, "name": "Beam", "type": 1, "level": 2, "mod_percent": 25}, {"id": 6, "type": 30}],
  "skill": [{"id": 72, "name": "Lance", "icon": "i.png", "sound": "s.mp3", "description": "Pierces."}],
  "skill_map": [{"skill_id": 72, "skill_component_id": 6}, {"skill_id": 72, "skill_component_id": 5},
                {"skill_id": 72, "skill_component_id": 404}],
  "unit_bonus": [{"unit_id": 3, "bonus_type": 3, "bonus_value": 1}],
  "unit_enhancement_cost": [{"base_rarity": 5, "material_rarity": 1, "initial_cost": 100, "secondary_cost": 40}],
  "unit_enhancement_exp": [{"material_rarity": 1, "exp": 50}, {"material_rarity": 1, "exp": 999}],
  "unit_enhancement_stats": [{"rarity": 5, "specialty": 3, "stats_type": 1, "rate": 5000}],
  "unit_enhancement_overload": [{"id": 1, "possibility": 100, "valid": 1, "start_date": "a", "end_date": "b"}],
  "unit_levelup_exp": [{"rarity": 5, "level": 3, "exp": 120}, {"rarity": 5, "level": 4, "exp": 500}],
  "exp_bonus_rate": 1.5,
  "unit_evolution": [{"unit_id": 1, "id": 11, "result_unit_id": 2, "base_unit_id": 1}],
  "unit_evolution_requirement": [{"evolution_id": 11, "game_item_id": 7, "quantity": 2},
                                 {"evolution_id": 11, "game_item_id": 4, "quantity": 1}],
  "unit_weak_spot": [{"id": 1, "unit_id": 1, "angle": 270}, {"id": 2, "unit_id": 1, "angle": 90}],
  "unit_speed_configuration": [{"id": 4, "launch_type": 2, "friction": 0.5, "boss": 1, "enemy": 2, "party": 3,
                                "shield": 4, "wall": 5}]})";

// Units 100 and 102 share a catalogue unit and hp, and 101 and 103 share attack, which brings
// sorting down to its tie-breaks. Squad b uses positions 3 and -1, outside the three slots, and
// squad c has order 5, outside 0 to 4; those entries are dropped.
constexpr const char* kPlayer = R"({
  "user_unit": [
    {"id": 101, "unit_id": 1, "uid": 77, "unit_level": 2, "unit_exp": 130, "unit_levelup_exp": 30, "hp": 111,
     "boost_hp": 21, "attack": 50, "boost_attack": 22, "speed": 900, "boost_speed": 23, "loot": 3, "new": 1,
     "locked": "0", "status": 4, "obtained": "2031-01-02 00:00:00"},
    {"id": 102, "unit_id": 2, "unit_level": 2, "hp": 300, "attack": 7, "speed": 100, "loot": 4, "boost_hp": 5,
     "obtained": "2031-01-02 00:00:01"},
    {"id": 103, "unit_id": 3, "hp": 200, "attack": 50, "speed": 950, "loot": 5, "boost_hp": 9, "boost_attack": 4,
     "obtained": "2030-12-31 23:59:59"},
    {"id": 100, "unit_id": 2, "unit_level": 1, "hp": 300, "attack": 8, "speed": 920, "loot": 1}],
  "user_unit_collection": [{"uid": 77, "unit_id": 1}, {"uid": 0, "unit_id": 2}, {"uid": 77, "unit_id": 2}],
  "deck_user": {
    "a": {"id": 8, "deck_order": 1, "deck_units": {"x": {"user_unit_order": 2, "user_unit_id": 101},
          "y": {"user_unit_order": 0, "user_unit_id": 102}, "z": {"user_unit_order": 1, "user_unit_id": 100}}},
    "b": {"id": 9, "deck_order": 0, "deck_units": {"x": {"user_unit_order": 1, "user_unit_id": 101},
          "y": {"user_unit_order": 3, "user_unit_id": 103}, "z": {"user_unit_order": -1, "user_unit_id": 103}}},
    "c": {"id": 10, "deck_order": 5}}})";

class UnitManagerTest : public ManagerTest {
protected:
    UnitManagerTest()
    {
        units.setUnitMasterData(json(kMaster));
        units.loadUserMasterData(json(kPlayer));
    }

    UnitManager units;
};

TEST_F(UnitManagerTest, LoadsTheCatalogue)
{
    const UnitInfo u = units.getUnitInfoByUnitId(1);
    EXPECT_THAT(std::tie(u.name, u.group, u.gender, u.element, u.specialty, u.launchType),
                FieldsAre("Ember", Group::Beast, Gender::Female, Element::Fire, Specialty::Combo, LaunchType::Lancer));
    EXPECT_THAT((std::vector{u.maxLevel, u.initialHp, u.maxHp, u.initialAttack, u.maxAttack, u.initialSpeed, u.maxSpeed,
                             u.maxBoostHp, u.maxBoostAttack, u.maxBoostSpeed, u.initialLoot, u.maxLoot}),
                ElementsAre(20, 1000, 1001, 200, 201, 1500, 1501, 31, 32, 33, 6, 9));
    EXPECT_THAT((std::vector{u.rarity, u.sellPrice, u.sortId, u.superPowerId, u.powerId, u.turns, u.centerX, u.centerY,
                             u.collisionRadius}),
                ElementsAre(5, 70, 30, 71, 72, 12, 13, 14, 15));
    // Components follow the order of skill_map. The unknown 404 keeps its place as a default with
    // id -1, and mod_percent 25 becomes 0.25.
    EXPECT_THAT(units.getSkillDataById(72), FieldsAre(72, "Lance", "i.png", "s.mp3", "Pierces.",
                                                      ElementsAre(FieldsAre(6, "", ComponentType::Heal, 0, 0.0f),
                                                                  FieldsAre(5, "Beam", ComponentType::Laser, 2, 0.25f),
                                                                  FieldsAre(-1, "", ComponentType::None, 0, 0.0f))));
    EXPECT_THAT(units.getUnitEvolutionByUnitId(1), FieldsAre(1, 11, 2, 1));
    EXPECT_THAT(units.getUnitEvolutionRequirementByEvolutionId(11), ElementsAre(FieldsAre(7, 2), FieldsAre(4, 1)));
    EXPECT_THAT(units.getWeakSpotAnglesByUnitId(1), ElementsAre(270, 90));
    EXPECT_THAT(units.getUnitSpeedConfiguration(LaunchType::Lancer),
                FieldsAre(4, LaunchType::Lancer, 0.5f, 1, 2, 3, 4, 5));
    EXPECT_TRUE(units.isBonusUnit(3));
    EXPECT_FALSE(units.isBonusUnit(3, BonusType::Exp));

    EXPECT_EQ(units.getUnitInfoByUnitId(404).id, -1);
    EXPECT_EQ(units.getUnitEvolutionByUnitId(2).unitId, -1);
    EXPECT_EQ(units.getUnitSpeedConfiguration(LaunchType::Bouncer).id, -1);
}

TEST_F(UnitManagerTest, AReloadReplacesTablesButEmptyListsKeepTheGrowthRows)
{
    // Loading the same catalogue again must not append: weak spots and requirements would double
    // to 4.
    units.setUnitMasterData(json(kMaster));
    EXPECT_EQ(units.getUnitInfos().size(), 3u);
    EXPECT_EQ(units.getWeakSpotAnglesByUnitId(1).size(), 2u);
    EXPECT_EQ(units.getUnitEvolutionRequirementByEvolutionId(11).size(), 2u);

    // An empty weak spot list clears its table, but an empty cost list keeps the old rows, so the
    // cost is still 100. Components vanish although this document does not name them, while skill
    // 72 keeps its name.
    units.setUnitMasterData(json(R"({"unit_enhancement_cost": [], "unit_weak_spot": [], "skill": []})"));
    EXPECT_EQ(units.getEnhancementCost(101, {102}), 100);
    EXPECT_THAT(units.getWeakSpotAnglesByUnitId(1), IsEmpty());
    EXPECT_EQ(units.getComponentDataById(5).id, -1);
    EXPECT_EQ(units.getAbilityStr(72), "Lance");
}

TEST_F(UnitManagerTest, PreviewsAnEnhancement)
{
    // Ids -1 and 0 match no unit and add nothing. Units 102 and 100 give 50 exp each, times the
    // rate 1.5 = 150. The first costs initial_cost and the next secondary_cost, 100 + 40 = 140.
    const UnitManager::MaterialIds materials{102, -1, 0, 103, 100};
    EXPECT_EQ(units.getGainedExp(101, materials), 150);
    EXPECT_EQ(units.getEnhancementCost(101, materials), 140);
    EXPECT_EQ(units.getEnhancementCost(-1, materials), 0);
    // The gain covers the 120 for level 3 but not the 500 for level 4.
    EXPECT_EQ(units.getReachedLevel(101, 150), 3);
    // A material that would pass the maximum is skipped, not cut to fit: loot 3 + 4 = 7, then 7 +
    // 5 = 12 exceeds 9, then 7 + 1 = 8. Boosts are judged stat by stat: hp 21 + 5 = 26, and 26 + 9
    // = 35 exceeds 31, yet the same unit's attack still counts, 22 + 4 = 26.
    EXPECT_EQ(units.getReachedLoot(101, materials), 8);
    EXPECT_THAT(units.getReachedBoostStats(101, materials),
                ElementsAre(Pair(StatType::Hp, 26), Pair(StatType::Attack, 26), Pair(StatType::Speed, 23)));
    // At the current level the stored values come back. Above it hp grows from initial_hp, not
    // from the stored 111, and rate 5000 works out as 5% a level: 1000 * 1.05^10 = 1628.89, cut to
    // 1628. max_hp does not cap it. Attack and speed have no growth row and stay.
    EXPECT_EQ(units.getReachedStats(101, 2).at(StatType::Hp), 111);
    EXPECT_THAT(units.getReachedStats(101, 11),
                ElementsAre(Pair(StatType::Hp, 1628), Pair(StatType::Attack, 50), Pair(StatType::Speed, 900)));
}

TEST_F(UnitManagerTest, FindsTheOverloadThatIsOn)
{
    const char* const before = "2030-01-05 11:00:00";
    const char* const after = "2030-01-05 12:01:00";
    // The dates are checked against the clock, so the row is still on when the server is 61
    // seconds ahead. secondsLeft uses server time: 60 - 10 = 50, and 60 - 61 is held at 0. A start
    // without an end counts as on with no countdown, -1; with both empty the row is off.
    const struct {
        int valid, possibility;
        const char *start, *end;
        int serverAhead, id, secondsLeft;
    } cases[] = {
        {1, 100, before, after, 10, 7, 50},  {1, 100, before, after, 61, 7, 0},  {1, 100, after, "", 0, 7, -1},
        {1, 99, before, after, 0, -1, -1},   {0, 100, before, after, 0, -1, -1}, {1, 100, "", "", 0, -1, -1},
        {1, 100, before, before, 0, -1, -1}, {1, 100, after, after, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const eng::ValueMap row{{"id", 7},
                                {"valid", c.valid},
                                {"possibility", c.possibility},
                                {"start_date", c.start},
                                {"end_date", c.end},
                                {"end_date_timestamp", std::to_string(kNoon + 60)}};
        units.setUnitMasterData(eng::ValueMap{{"unit_enhancement_overload", eng::ValueList{row}}});
        setServerAhead(c.serverAhead);
        EXPECT_EQ(units.getActiveEnhancementOverload().id, c.id);
        EXPECT_EQ(units.getActiveEnhancementOverload().secondsLeft, c.secondsLeft);
    }
}

TEST_F(UnitManagerTest, ElementRelations)
{
    using enum Element;
    // Fire beats Earth, Earth beats Water and Water beats Fire, and the reverse is the
    // disadvantage. Light and Shadow beat each other without being weak to each other. The nested
    // loops fix the order in which the matchers expect the pairs.
    std::vector<std::pair<Element, Element>> strong;
    std::vector<std::pair<Element, Element>> weak;
    for (const Element attacker : {None, Fire, Water, Earth, Light, Shadow}) {
        for (const Element target : {None, Fire, Water, Earth, Light, Shadow}) {
            if (UnitManager::hasAdvantage(attacker, target))
                strong.emplace_back(attacker, target);
            if (UnitManager::hasDisadvantage(attacker, target))
                weak.emplace_back(attacker, target);
        }
    }
    EXPECT_THAT(strong, ElementsAre(Pair(Fire, Earth), Pair(Water, Fire), Pair(Earth, Water), Pair(Light, Shadow),
                                    Pair(Shadow, Light)));
    EXPECT_THAT(weak, ElementsAre(Pair(Fire, Water), Pair(Water, Earth), Pair(Earth, Fire)));
}

TEST_F(UnitManagerTest, DisplayTexts)
{
    // Speed is kept in hundredths, and the fraction keeps its zero: 10.05, not 10.5.
    EXPECT_EQ(UnitManager::getStatDisplayStr(StatType::Speed, 1005), "10.05");
    EXPECT_EQ(UnitManager::getStatDisplayStr(StatType::Attack, 1005), "1005");
    EXPECT_EQ(UnitManager::getElementStr(Element::Shadow), "Shadow");
    EXPECT_EQ(UnitManager::getElementStr(Element{6}), "");
    EXPECT_EQ(UnitManager::getLaunchTypeStr(LaunchType::None), "");
    EXPECT_EQ(UnitManager::getRarityStr(Rarity::HighRare), "High Rare");
    EXPECT_EQ(UnitManager::getRarityShortStr(Rarity::Legendary), "(L)");
}

TEST_F(UnitManagerTest, LoadsThePlayersUnits)
{
    UserUnit unit = units.getUserUnitById(101);
    // Comparing the difference avoids relying on an absolute timestamp; the field is then zeroed
    // so that the rest can be compared as a whole.
    EXPECT_EQ(units.getUserUnitById(102).timeObtained - unit.timeObtained, 1);
    unit.timeObtained = 0;
    EXPECT_EQ(unit, (UserUnit{101, 1, 77, 2, 130, 30, 111, 21, 50, 22, 900, 23, 3, true, false, UnitStatus{4}}));
    EXPECT_EQ(units.getUserUnitById(404), UserUnit{});
    EXPECT_EQ(units.getDummyUserUnitByUnitId(1), (UserUnit{-1, 1, -1, 1, 0, 0, 1000, 0, 200, 0, 1500, 0, 6}));

    EXPECT_FALSE(units.isNewCollection(1));
    EXPECT_TRUE(units.isNewCollection(2)) << "its first row has no owner";
    EXPECT_TRUE(units.isNewCollection(3));
    // The number asked for is held between 1 and the 4 units owned.
    EXPECT_EQ(units.getRandomUserUnit(0).size(), 1u);
    EXPECT_EQ(units.getRandomUserUnit(9).size(), 4u);
}

TEST_F(UnitManagerTest, OrdersBreakTiesByCatalogueThenById)
{
    // Boosts do not count: 101 and 103 tie at attack 50 although 101 has the larger boost, and
    // sort_id 10 puts 103 first. Units 100 and 102 share their sort_id, so the lower id decides;
    // without that step their order would be left open, as the sort is not stable. Ability 0 goes
    // last, and the newest unit comes first by time.
    const std::pair<UnitManager::UnitOrder, std::vector<int>> cases[] = {
        {units.compareElement, {101, 103, 100, 102}}, {units.compareHp, {100, 102, 103, 101}},
        {units.compareAttack, {103, 101, 100, 102}},  {units.compareSpeed, {103, 100, 101, 102}},
        {units.compareLoot, {103, 102, 101, 100}},    {units.compareAbility, {103, 100, 102, 101}},
        {units.compareGroup, {100, 102, 101, 103}},   {units.compareTimeObtained, {102, 101, 103, 100}},
        {units.compareRarity, {103, 101, 100, 102}},  {units.compareBumpCombo, {103, 101, 100, 102}},
    };
    for (const auto& c : cases) {
        std::vector<UserUnit> list = units.getUserUnits();
        std::ranges::sort(list, c.first);
        EXPECT_EQ(pluck(list, &UserUnit::userUnitId), c.second) << "order " << &c - cases;
    }
}

TEST_F(UnitManagerTest, Squads)
{
    // Units go to the slot named by user_unit_order, whatever the order of the rows. Squad 9 has
    // just its middle slot filled; the others read -1 and 0 and are not reported as in use.
    EXPECT_THAT(units.getSquads(), ElementsAre(Squad{8, 1, {102, 100, 101}}, Squad{9, 0, {-1, 101, 0}}));
    EXPECT_THAT(units.getUserUnitsInUse(), ElementsAre(102, 100, 101, 101));
    // The argument is the deck order, not the squad id. Hp is 300 + 300 + 111 = 711 without
    // boosts, and Earth's attack 7 + 8 = 15; elements missing from the squad are listed with 0.
    EXPECT_EQ(units.getTotalSquadHp(1), 711);
    EXPECT_THAT(units.getElementAttackMap(1),
                ElementsAre(Pair(Element::Fire, 50), Pair(Element::Water, 0), Pair(Element::Earth, 15),
                            Pair(Element::Light, 0), Pair(Element::Shadow, 0)));
    EXPECT_FALSE(units.getIsSquadEmpty(0));
    EXPECT_TRUE(units.getIsSquadEmpty(3));
    EXPECT_EQ(units.getSquadByOrder(3).id, -1);

    // deck_in_use selects squad 8 by its order, and the unit takes its owner from the user data.
    // Squad 9 has gaps, so it does not validate and its first slot gives a default unit.
    userManager().setUserData(json(R"({"uid": 77, "name": "Ada", "level": 9, "deck_in_use": 1})"));
    EXPECT_TRUE(units.validateMissoinSquad());
    EXPECT_EQ(units.getMissionSquadUserUnit(2).userUnitId, 101);
    EXPECT_EQ(units.getMissionSquadUserUnit(2).owner, (OwnershipData{77, "Ada", 9}));
    EXPECT_EQ(units.getMissionSquadUserUnit(3), UserUnit{});
    userManager().setUserData(json(R"({"uid": 77, "deck_in_use": 0})"));
    EXPECT_FALSE(units.validateMissoinSquad());
    EXPECT_EQ(units.getMissionSquadUserUnit(0), UserUnit{});
}

TEST_F(UnitManagerTest, ASecondLoadReplacesTheSquadsAndKeepsAtMostFive)
{
    eng::ValueMap squads;
    for (int id = 1; id <= 7; ++id)
        squads[std::to_string(id)] = eng::ValueMap{{"id", id}, {"deck_order", id % 5}};
    // The bare map changes nothing here; the same map under deck_user replaces the old squads.
    // Squads 6 and 7 come after the first five and are dropped.
    units.setSquads(squads);
    EXPECT_THAT(pluck(units.getSquads(), &Squad::id), ElementsAre(8, 9));
    units.loadUserMasterData(eng::ValueMap{{"deck_user", squads}});
    EXPECT_THAT(pluck(units.getSquads(), &Squad::id), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(UnitManagerTest, ARoomKeepsOneUnitForEachPlayer)
{
    std::vector<UserUnit> room{{.userUnitId = 1, .uid = 5}, {.userUnitId = 2, .uid = 6}};
    // Player 5 already has a unit, which is replaced in place; player 7 is new and goes to the
    // end.
    UnitManager::updateUserUnits(room, {.userUnitId = 3, .uid = 5});
    UnitManager::updateUserUnits(room, {.userUnitId = 4, .uid = 7});
    EXPECT_THAT(pluck(room, &UserUnit::userUnitId), ElementsAre(3, 2, 4));
}

TEST_F(UnitManagerTest, ASquadAnswerReplacesTheSquadsOnlyWhenItCarriesThem)
{
    const auto squadsAfterPosting = [&] {
        units.postSquadUnit(8, 1, 103, 2, noteCode());
        settle();
        return pluck(units.getSquads(), &Squad::id);
    };
    // With no answer registered the post reports NoAnswer and the squads stay. User data alone
    // updates the level but not the squads, while a deck replaces the whole list.
    EXPECT_THAT(squadsAfterPosting(), ElementsAre(8, 9));
    server.answer("deck/unit", json(R"({"user": {"level": 4}})"));
    EXPECT_THAT(squadsAfterPosting(), ElementsAre(8, 9));
    server.answer("deck/unit", json(R"({"deck": {"3": {"id": 3}}})"));
    EXPECT_THAT(squadsAfterPosting(), ElementsAre(3));
    EXPECT_EQ(userManager().getUserData().level, 4);
    EXPECT_THAT(codes, ElementsAre(Status::NoAnswer, Status::Ok, Status::Ok));

    server.answer("deck/delete", json("{}"));
    units.deleteSquad(3, nullptr);
    settle();
    EXPECT_THAT(units.getSquads(), IsEmpty());
}

TEST_F(UnitManagerTest, OnlySomeAnswersReplaceTheUnits)
{
    // Enhancing and morphing receive the same list as selling but leave the four stored units
    // alone and just pass the answer on. Selling also stores it, which leaves one unit.
    const eng::Value oneUnit = json(R"({"units": [{"id": 1}]})");
    server.answer("unit/unitmap", json("[]"));
    server.answer("unit/update_lock", json("{}"));
    for (const char* path : {"unit/enhance", "unit/morph", "unit/sell"})
        server.answer(path, oneUnit);
    std::vector<eng::Value> answers;
    const auto noteAnswer = [&](const ManagerRequest::Data<eng::Value>& answer) { answers.push_back(answer.value); };

    EXPECT_TRUE(units.syncUserUnit().ok());
    units.postUnitUpdateLockStatus(101, true, nullptr);
    units.postUnitEnhancement(101, {102}, false, noteAnswer);
    units.postUnitMorph(101, true, noteAnswer);
    settle();
    EXPECT_EQ(units.getUserUnitsCount(), 4);

    units.postUnitDisposal({102}, noteAnswer);
    settle();
    EXPECT_EQ(units.getUserUnitsCount(), 1);
    EXPECT_THAT(answers, ElementsAre(oneUnit, oneUnit, oneUnit));
}

TEST_F(UnitManagerTest, SurvivesMissingAndMistypedMembers)
{
    // A new manager for each copy keeps rows of an earlier one out. The level is read back because
    // damage can change it, and 15 is five squads of three slots. A failed ASSERT leaves this
    // lambda, not the loop around it.
    const auto expectUsable = [](const eng::Value& master, const eng::Value& player) {
        UnitManager loaded;
        loaded.setUnitMasterData(master);
        loaded.loadUserMasterData(player);
        const UnitManager::MaterialIds materials{102, 103, 100};
        const int level = loaded.getUserUnitById(101).level;
        ASSERT_GE(loaded.getReachedLevel(101, loaded.getGainedExp(101, materials)), level);
        ASSERT_EQ(loaded.getReachedStats(101, level).size(), 3u);
        ASSERT_EQ(loaded.getReachedBoostStats(101, materials).size(), 3u);
        ASSERT_LE(loaded.getUserUnitsInUse().size(), 15u);
    };
    const eng::Value master = json(kMaster);
    const eng::Value player = json(kPlayer);
    for (const eng::Value& damaged : damagedCopies(master))
        expectUsable(damaged, player);
    for (const eng::Value& damaged : damagedCopies(player))
        expectUsable(master, damaged);
}

} // namespace
