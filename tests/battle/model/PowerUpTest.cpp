/*
 * Checks how power-ups appear, get their kind, level and place, grow with the turns and act when
 * collected. Chance is replaced through loadDice, which queues draws as a modulus with the value
 * or range to return. The model uses them up in order: appearance, kind, level, then section and
 * offset on the edge, so a test breaks when a draw is added, dropped or moved. A spawned power-up
 * takes part only once it is in state.powerUps, and the results of a shot are read from next.
 */
#include "tests/battle/model/ModelTest.h"

using namespace testing;
using enum PowerUpType;

namespace {

using PowerUpTest = ModelTest;

// A roll must stay below the chance. At 20 in 100, 19 passes and 20 fails; a mini boss raises the
// chance to 22, so 21 passes too. A forced spawn succeeds even on 99.
TEST_F(PowerUpTest, TheChanceIsALittleHigherWithABoss)
{
    const auto appearsOn = [&](int roll, bool forced = false) {
        loadDice({{100, roll}});
        return model.spawnPowerUp(forced).type != None;
    };
    EXPECT_TRUE(appearsOn(19));
    EXPECT_FALSE(appearsOn(20));
    EXPECT_TRUE(appearsOn(99, true));
    addEnemy({}, BossType::MiniBoss);
    EXPECT_TRUE(appearsOn(21));
    EXPECT_FALSE(appearsOn(22));
}

// The kinds share one range in the order Time 15, AimGuide 10, AttackUp 15, SpeedBoost 20, Medpack
// 40. Time drops out when the whole party has its super powers ready, and Medpack joins only for a
// hurt party, which gives the moduli 60, 60 - 15 = 45, 60 + 40 = 100 and 45 + 40 = 85.
TEST_F(PowerUpTest, TheKindSuitsWhatThePartyCanUse)
{
    struct Case {
        bool hurt, allReady;
        Draw draw;
        PowerUpType type;
    };
    const Case cases[] = {
        {false, false, {60, 14}, Time},     {false, false, {60, 15}, AimGuide},  {false, false, {60, 24}, AimGuide},
        {false, false, {60, 25}, AttackUp}, {false, false, {60, 39}, AttackUp},  {false, false, {60, 40}, SpeedBoost},
        {false, true, {45, 0}, AimGuide},   {false, true, {45, 44}, SpeedBoost}, {true, false, {100, 59}, SpeedBoost},
        {true, false, {100, 60}, Medpack},  {true, true, {85, 44}, SpeedBoost},  {true, true, {85, 45}, Medpack},
    };
    for (const Case& c : cases) {
        state.hp = c.hurt ? 999 : 1000;
        for (PartyUnitModel& member : state.partyUnits)
            member.superPowerTurns = c.allReady ? 0 : 1;
        // The appearance roll is drawn even for a forced spawn, so the kind is the second draw.
        loadDice({kAny, c.draw});
        EXPECT_EQ(model.spawnPowerUp(true).type, c.type) << c.draw.lowest << " of " << c.draw.modulus;
    }
}

TEST_F(PowerUpTest, MedpacksAreBetterBeforeABoss)
{
    // The highest rolls of levels 0 and 1, for a medpack that comes by chance and for one that is asked for.
    const std::tuple<BossType, Ints, Ints> cases[] = {{BossType::None, {65, 95}, {60, 90}},
                                                      {BossType::MiniBoss, {55, 90}, {35, 80}},
                                                      {BossType::Boss, {50, 85}, {20, 65}}};
    for (const auto& [boss, byChance, askedFor] : cases) {
        reset();
        state.hp = 1;
        addEnemy({}, boss);
        for (int level : {0, 1}) {
            for (int above : {0, 1}) {
                // Draws count from 0, so a bound of 65 means that 64 still gives level 0 and 65
                // gives level 1. The middle draw picks the medpack's 60 to 99, which is in the
                // range only because hp is 1.
                loadDice({{100, 0, 19}, {100, 60, 99}, {100, byChance[level] + above - 1}});
                EXPECT_EQ(model.spawnPowerUp(false).level, level + above);
                loadDice({{100, askedFor[level] + above - 1}});
                EXPECT_EQ(model.spawnPowerUp(Medpack, false).level, level + above);
            }
        }
    }
}

TEST_F(PowerUpTest, EachTakesAFreeSectionOfTheEdge)
{
    for (int section = 0; section < 18; ++section) {
        // Index 0 takes the first free section, so power-up n lands in section n. The modulus
        // shrinks only because each result is pushed into the state before the next spawn.
        loadDice({kAny, {18 - section, 0}, {10, 4}});
        state.powerUps.push_back(model.spawnPowerUp(AttackUp, false));
    }
    const std::pair<int, eng::Vec2> places[] = {{0, {58, 335}}, {3, {259, 335}}, {4, {295, 56}}, {8, {295, 304}},
                                                {9, {58, 25}},  {12, {259, 25}}, {13, {25, 56}}, {17, {25, 304}}};
    for (const auto& [section, posn] : places)
        EXPECT_EQ(state.powerUps[section].posn, posn);

    // On a full edge the choice is among 18 sections again. Section 10 is at x = 58 + 67 = 125
    // with offset 4, so offset 9 gives 130.
    loadDice({{18, 10}, {10, 9}});
    EXPECT_THAT(model.getNewPowerUpPosition(), IsAt(130, 25));
}

TEST_F(PowerUpTest, TheyGrowEveryThirdTurnAndEachTurnShowsOnlyItsOwnNews)
{
    // Braced values are evaluated left to right, so the roll of 0 sets the medpack's level.
    loadDice({{100, 0}});
    state.powerUps = {model.spawnPowerUp(Medpack, false), model.spawnPowerUp(Time, false),
                      model.spawnPowerUp(SpeedBoost, false)};
    std::vector<size_t> levelUps;
    for (int turn = 1; turn <= 9; ++turn) {
        loadDice({{100, turn == 8 ? 0 : 99}});
        model.turnStart();
        levelUps.push_back(eventsOf(state, Event::PowerUpLevelUp).size());
        EXPECT_THAT(eventsOf(state, Event::PowerUpSpawned), SizeIs(turn == 8));
    }
    // Medpack and Time grow on turn 3, but only Medpack on turn 6, as Time stops at level 1.
    // SpeedBoost stays at 0.
    EXPECT_THAT(levelUps, ElementsAre(0, 0, 2, 0, 0, 1, 0, 0, 0));
    EXPECT_THAT(state.powerUps, ElementsAre(Field(&PowerUpModel::level, 2), Field(&PowerUpModel::level, 1),
                                            Field(&PowerUpModel::level, 0), _));
}

TEST_F(PowerUpTest, CollectingOneAppliesItOnce)
{
    // The returned reference is to the fixture's next, which the following call overwrites.
    const auto collect = [&](PowerUpType type, int level, int hp = 1000) -> const QuestState& {
        reset();
        state.hp = hp;
        unit(2).superPowerTurns = 2;
        addEnemy();
        addPowerUp(type, level);
        shoot();
        EXPECT_EQ(framesOf(Event::PowerUpCollected), Ints{1});
        return next;
    };
    const auto party = [](auto member, auto... values) { return ElementsAre(Field(member, values)...); };

    EXPECT_EQ(collect(Medpack, 0, 100).hp, 300);
    EXPECT_EQ(collect(Medpack, 1, 100).hp, 550);
    EXPECT_EQ(collect(Medpack, 2, 100).hp, 850);
    // The heal is cut to the 100 missing points, and the event carries the cut amount.
    EXPECT_EQ(collect(Medpack, 2, 900).eventQueue.at(1).at(0), GameEvent(PartyHealed{100}));
    // Level 0 takes three turns off the shooting unit alone, level 1 off the whole party, where 2
    // stops at 0.
    EXPECT_THAT(collect(Time, 0).partyUnits, party(&PartyUnitModel::superPowerTurns, 3, 6, 2, 6));
    EXPECT_THAT(collect(Time, 1).partyUnits, party(&PartyUnitModel::superPowerTurns, 3, 3, 0, 3));
    EXPECT_EQ(framesOf(Event::SuperPowerTurnsChanged), Ints{1});
    EXPECT_THAT(collect(AimGuide, 0).partyUnits, party(&PartyUnitModel::showAim, true, false, false, false));
    EXPECT_THAT(collect(AimGuide, 1).partyUnits, party(&PartyUnitModel::showAim, true, true, true, true));
    EXPECT_THAT(collect(SpeedBoost, 0).partyUnits[0].path.at(12), IsAt(160, 90));
    EXPECT_EQ(collect(AttackUp, 0).enemyUnits[0].hp, kEnemyHp - 200);
    EXPECT_EQ(next.eventQueue.at(1).at(0), GameEvent(EffectAdded{0, {EffectType::AttackUp, 2, 9, 1}}));
}

TEST_F(PowerUpTest, AContinueRestoresThePartyAndLeavesThreeGifts)
{
    state.hp = -20;
    addPowerUp(Time);
    state.eventQueue[7].emplace_back(PartyDamaged{0, 20});
    loadDice({kAny, kAny, kAny, kAny, {100, 66}, kAny, kAny, kAny, {100, 33}});
    model.usedContinue();

    EXPECT_EQ(state.hp, 1000);
    EXPECT_THAT(state.partyUnits, Each(Field(&PartyUnitModel::superPowerTurns, 0)));
    const auto gift = [](PowerUpType type, int level) {
        return AllOf(Field(&PowerUpModel::type, type), Field(&PowerUpModel::level, level));
    };
    EXPECT_THAT(state.powerUps, ElementsAre(gift(Medpack, 2), gift(SpeedBoost, 0), gift(AimGuide, 1)));
    EXPECT_THAT(state.eventQueue, ElementsAre(Pair(0, SizeIs(3))));
}

} // namespace
