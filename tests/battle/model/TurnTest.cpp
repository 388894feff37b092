/*
 * Checks what the battle model does around a shot: it builds the party, starts waves, passes the
 * turn and works out the enemies' attacks. A test sets up state by hand, calls the model's steps
 * in battle order and compares the resulting numbers and events. The outcome of an enemy turn is
 * read from next, and loadNext has to run before state shows it. Tests that loop over cases call
 * reset first in each round, so that nothing carries over.
 */
#include "data/quest/QuestManager.h"
#include "tests/battle/model/ModelTest.h"

using namespace testing;

namespace {

class TurnTest : public ModelTest {
protected:
    // The enemy gets one power that is due at once: its countdown is 0 and goes back to 3 after
    // use. powerTurns and maxTurns run parallel to powers, with one entry for each power.
    EnemyUnitModel& addAttacker(eng::Vec2 posn, SkillComponent attack, BossType type = BossType::None)
    {
        EnemyUnitModel& enemy = addEnemy(posn, type);
        enemy.powers = {{attack}};
        enemy.powerTurns = {0};
        enemy.maxTurns = {3};
        return enemy;
    }

    // Reads state, not next, so an enemy turn shows here after loadNext. There must be an enemy
    // with a power.
    int countdown() const { return state.enemyUnits[0].powerTurns[0]; }

    /// Its lower beam reaches the first unit from (160, 200) in its fifth frame.
    static constexpr SkillComponent kTwinLaser{ComponentType::Laser, 2, 2};
};

TEST_F(TurnTest, ThePartyIsMadeFromItsUnitsAndTheirBoosts)
{
    std::vector<UserUnit> squad = model.units;
    // These speeds probe the limits of the conversion: 0 and 1249 both come out as 1, and 60000 as
    // 40. The fourth unit keeps its own speed and gets the boost on top, which makes 20.
    squad[0].speed = 0;
    squad[1].speed = 1249;
    squad[2].speed = 60000;
    squad[3].additiveSpeed = 13749;
    squad[3].additiveHp = 7;
    squad[3].additiveAttack = 9;
    squad[3].owner.uid = 55;
    model = QuestModel(model.battleData, squad);

    EXPECT_EQ((Ints{unit(0).speed, unit(1).speed, unit(2).speed, unit(3).speed}), (Ints{1, 1, 40, 20}));
    // The boosts are plain additions: 1000 + 7 hit points for the whole party, and 100 + 9 attack
    // for the unit that has the boost.
    EXPECT_EQ((Ints{model.maxHp, state.hp, unit(3).attack, unit(3).ownerUID, unit(3).superPowerTurns}),
              (Ints{1007, 1007, 109, 55, 6}));
    EXPECT_THAT(unit().superPower, ElementsAre(SkillComponent{ComponentType::AttackUp, 1, 2},
                                               SkillComponent{ComponentType::Laser, 2, 0.5f}));
    // A playable model needs four units and battle data; taking away either one is enough to fail.
    EXPECT_TRUE(model.isPlayable());
    squad.pop_back();
    EXPECT_FALSE(QuestModel(model.battleData, squad).isPlayable());
    EXPECT_FALSE(QuestModel({}, model.units).isPlayable());
}

TEST_F(TurnTest, EventBonusesComeFromEventsThatAreOnAndTheLargerCounts)
{
    // Events 1 and 2 have status 2 and count, event 3 has status 1 and does not. For unit 7
    // against 8 the larger of 200 and 150 wins and becomes a factor of 2. Against 9 there is just
    // event 3, so the factor stays at the neutral 1.
    questManager().loadMaster(*eng::parseJson(R"({
        "quest_event": {"events": [
            {"id": 1, "map_id": 1, "day_of_week_int": 1, "status_int": 2, "published": "2000-01-01 00:00:00"},
            {"id": 2, "map_id": 2, "day_of_week_int": 1, "status_int": 2, "published": "2000-01-01 00:00:00"},
            {"id": 3, "map_id": 3, "day_of_week_int": 1, "status_int": 1, "published": "2000-01-01 00:00:00"}]},
        "quest_event_unit": [
            {"event_map_id": 1, "event_unit_id": 7, "target_unit_id": 8, "multiplier": 200},
            {"event_map_id": 2, "event_unit_id": 7, "target_unit_id": 8, "multiplier": 150},
            {"event_map_id": 3, "event_unit_id": 7, "target_unit_id": 9, "multiplier": 300}]})"));
    model.setupEventUnitMap();
    EXPECT_EQ(model.getAttackBonusForEventUnit(7, 8), 2);
    EXPECT_EQ(model.getAttackBonusForEventUnit(7, 9), 1);
}

TEST_F(TurnTest, AWaveHealsAndItsBossStartsThePar)
{
    using enum BossType;
    // Each case holds the wave, the hit points before it, the heal and the par turns after it. At
    // 400 of 1000 the heal of 120 is a fifth of the missing 600. With 500 missing, a boss brings
    // it to 130 and a mini boss to 115, and the mini boss's figure holds when both are there.
    const std::tuple<std::vector<BossType>, int, int, int> cases[] = {
        {{None}, 400, 120, -1},      {{None}, 1000, 0, -1},           {{MiniBoss, None}, 500, 115, -1},
        {{None, Boss}, 500, 130, 0}, {{Boss, MiniBoss}, 500, 115, 0},
    };
    for (const auto& [enemies, hp, heal, parTurns] : cases) {
        reset();
        planWave(enemies);
        state.hp = hp;
        model.roundStart(false);
        EXPECT_EQ(state.hp, hp + heal);
        // The heal is the one event in the queue, and it is sent even when it is 0.
        EXPECT_THAT(state.eventQueue, ElementsAre(Pair(-2, ElementsAre(GameEvent(PartyHealed{heal})))));
        EXPECT_EQ(state.parTurns, parTurns);
    }
}

TEST_F(TurnTest, AWaveReplacesTheField)
{
    // Leftovers of the first wave, which must be gone once the second has started.
    addPowerUp(PowerUpType::Time);
    addEnemy();
    addShield();
    model.roundEnd();
    planWave({BossType::Boss});
    BattleData& wave = model.battleData.battles[1];
    wave.shields.resize(2);
    // Both shields carry owner id 1, but the id counts just for the one whose owner is Enemy; the
    // other ends with 0.
    wave.shields[0].battleObstacle.owner = ObstacleOwner::Enemy;
    wave.shields[0].battleObstacle.ownerId = wave.shields[1].battleObstacle.ownerId = 1;
    // The direction decides the sign of the speed: 0 gives -45 and 1 gives 45.
    wave.gyropads = {{{.direction = 0, .limit = 1, .speed = 45}, {}}, {{.direction = 1, .limit = 0, .speed = 45}, {}}};
    model.roundStart(false);

    EXPECT_THAT(state.powerUps, IsEmpty());
    EXPECT_THAT(state.shields, ElementsAre(Field(&ShieldModel::ownerID, 1), Field(&ShieldModel::ownerID, 0)));
    EXPECT_THAT(state.gyropads,
                ElementsAre(FieldsAre(_, _, _, _, 1, -45, 0, true), FieldsAre(_, _, _, _, 0, 45, 0, false)));
    // The dice have to be loaded before the collision data, because placing the weak spot uses
    // them. The spot lies on the rim of the circle, at 200 - 30 = 170.
    loadDice({{2, 0}});
    model.loadEnemyCollisionData({{100, 200}}, {30});
    EXPECT_THAT(state.weakSpot, FieldsAre(IsAt(100, 170), 7, true, -1));
    state.enemyUnits.at(0).hp = 0;
    model.turnStart();
    EXPECT_FALSE(state.weakSpot.active);
}

TEST_F(TurnTest, AUnitIsMovedOutOfTheLivingOnly)
{
    // A dead enemy does not push, so the unit stays at 50. With 1 hit point the same enemy moves
    // it to 34, which is 46 away from 80.
    addEnemy({160, 80}).hp = 0;
    EXPECT_THAT(model.setClearPosn(0), IsAt(160, 50));
    state.enemyUnits[0].hp = 1;
    EXPECT_THAT(model.setClearPosn(0), IsAt(160, 34));

    // Straight away from the shield lies the wall.
    addShield({60, 30});
    const eng::Vec2 moved = model.setClearPosn(1);
    // Both checks are needed: a plain push away from the shield would pass the first and end in
    // the wall.
    EXPECT_GE(moved.distance({60, 30}), 41);
    EXPECT_EQ(QuestModel::checkWallCollision(moved, 16, model.size), QuestModel::kNoWall);
}

TEST_F(TurnTest, TurnsGoRoundThePartyAndCountEverythingDown)
{
    // After the last unit, index 3, the turn goes back to 0. A super power that is ready stays at
    // 0, and a par of -1 means that none is being counted, so it does not move.
    state.activeUnit = 3;
    unit(1).superPowerTurns = 0;
    model.playerTurn();
    EXPECT_EQ((Ints{state.activeUnit, state.parTurns, unit(0).superPowerTurns, unit(1).superPowerTurns}),
              (Ints{0, -1, 5, 0}));
    state.parTurns = 0;
    model.playerTurn();
    EXPECT_EQ(state.parTurns, 1);

    // The third number is the turns left. AttackUp has 1 and is removed, AimGuide goes from 2 to 1
    // and keeps the aim shown until the next turn ends.
    unit().effects = {{EffectType::AttackUp, 2, 1, 1}, {EffectType::AimGuide, 1, 2, 1}};
    model.playerTurnEnd();
    EXPECT_THAT(unit().effects, ElementsAre(Effect{EffectType::AimGuide, 1, 1, 1}));
    EXPECT_TRUE(unit().showAim);
    model.playerTurnEnd();
    EXPECT_FALSE(unit().showAim);
}

TEST_F(TurnTest, EnemiesCountDownOnlyAfterAPlayerTurnAndNotWhileStunned)
{
    planWave({BossType::None});
    model.roundStart(false);
    model.turnStart();
    EXPECT_EQ(countdown(), 2);

    state.enemyUnits[0].effects = {{EffectType::Stunned, 1, 1, 1}};
    // The stun costs the enemy one count: the first round leaves it at 2, and then it goes on to 1
    // and 0. The attack is due at 0, not at 1.
    for (const int expected : {2, 1, 0}) {
        EXPECT_FALSE(model.isEnemyAttackDue());
        model.playerTurn();
        model.turnStart();
        EXPECT_EQ(countdown(), expected);
    }
    ASSERT_TRUE(model.isEnemyAttackDue());
    model.enemyTurn();
    model.loadNext();
    model.turnStart();
    EXPECT_EQ(countdown(), 2);
    // One for each turnStart: one before the loop, three in it and one after the attack.
    EXPECT_EQ(state.turns, 5);
}

TEST_F(TurnTest, EnemyDamageKnowsAdvantageAndInvincibility)
{
    // The attacker is Fire with 100 attack. Earth takes a third more, Water takes no less than
    // Fire does, and an invincible unit takes 0.
    const std::tuple<Element, bool, int> cases[] = {{Element::Fire, false, 100},
                                                    {Element::Earth, false, 133},
                                                    {Element::Water, false, 100},
                                                    {Element::Earth, true, 0}};
    for (const auto& [element, invincible, damage] : cases) {
        reset();
        addAttacker({160, 200}, kTwinLaser).element = Element::Fire;
        unit().element = element;
        if (invincible)
            unit().effects = {{EffectType::Invincible, 1, 1, 1}};
        model.enemyTurn();
        EXPECT_EQ(next.hp, 1000 - damage);
        // Frames count from 0, so the fifth frame is 4. An invincible party still gets the event,
        // with a damage of 0.
        EXPECT_EQ(framesOf(Event::PartyDamaged), Ints{4});
        EXPECT_THAT(eventsOf(next, Event::PartyDamaged).at(0).second.partyDamaged, FieldsAre(0, damage));
        EXPECT_EQ(next.frames, 52);
    }
}

TEST_F(TurnTest, AttacksFollowEachOtherAndABossWindsUp)
{
    // Of the four, the second is dead and the third has a turn to go. That leaves the mini boss
    // with one laser and the last enemy with two, which makes three activations and three hits.
    addAttacker({160, 200}, kTwinLaser, BossType::MiniBoss);
    addAttacker({160, 200}, kTwinLaser).hp = 0;
    addAttacker({160, 200}, kTwinLaser).powerTurns = {1};
    addAttacker({160, 200}, kTwinLaser).powers[0].push_back(kTwinLaser);
    model.enemyTurn();

    EXPECT_EQ(framesOf(Event::ComponentActivated), (Ints{0, 15, 15}));
    EXPECT_EQ(framesOf(Event::ProjectileAbsorbed), (Ints{19, 19, 78}));
    // Without a boss the first beam hits in frame 4; here it comes 15 frames later, in frame 19.
    EXPECT_EQ(framesOf(Event::PartyDamaged), (Ints{19, 20, 78}));
    EXPECT_THAT(next.projectiles[0].path.at(0), IsAt(160, 175));
    const auto countsFrom = [](auto... turns) {
        return ElementsAre(Field(&EnemyUnitModel::powerTurns, Ints{turns})...);
    };
    // The waiting enemy keeps its 1, since an enemy turn does not count down. The dead one did not
    // attack, yet its 0 is set back to 3 as well.
    EXPECT_THAT(next.enemyUnits, countsFrom(3, 3, 1, 3));
}

} // namespace
