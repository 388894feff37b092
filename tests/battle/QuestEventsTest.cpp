/*
 * Hands single game events to the quest of a staged battle and checks what the player sees and
 * hears of them. Events with an index outside the field must leave no trace, and damage must
 * appear as readable numbers.
 */
#include "engine/ui/Label.h"
#include "tests/battle/nodes/StagedBattle.h"

using namespace eng;
using testing::IsEmpty;

TEST(QuestEvents, OneThatPointsOutsideTheFieldIsNotShown)
{
    StagedBattle battle;
    // The braces zero the fields that are not set here, so these events differ in their two
    // indices alone.
    const auto hit = [](int enemyIndex, int partyIndex) {
        EnemyDamaged damaged{};
        damaged.enemyIndex = enemyIndex;
        damaged.partyIndex = partyIndex;
        damaged.damage = 77;
        return GameEvent(damaged);
    };
    const int health = battle.hud->getHP();
    battle.soundsPlayed().clear();

    // Each index lies just past an end: 1 and -1 for the single enemy, 4 and -1 for the party of
    // four.
    for (const GameEvent& stray :
         {hit(1, 0), hit(-1, 0), hit(0, 4), GameEvent(WallCollided{4}), GameEvent(PartyDamaged{-1, 77})})
        battle.quest->onNotify(stray);
    EXPECT_THAT(battle.soundsPlayed(), IsEmpty());
    EXPECT_THAT(battle.locks(), IsEmpty());
    EXPECT_EQ(battle.hud->getHP(), health);

    // The same event with the last valid party index does show, so the silence above comes from
    // the indices.
    battle.quest->onNotify(hit(0, 3));
    EXPECT_TRUE(battle.sees("77"));
}

TEST(QuestEvents, TheNumbersOfQuickHitsDoNotCoverEachOther)
{
    StagedBattle battle;
    battle.quest->onNotify(GameEvent(PartyDamaged{0, 71}));
    battle.step();
    battle.quest->onNotify(GameEvent(PartyDamaged{0, 72}));
    battle.step(3);
    // 14 is also the font size checked in the next test, so the older number has risen by a full
    // line.
    EXPECT_GE(battle.waitFor("71")->getPositionY() - battle.waitFor("72")->getPositionY(), 14);
}

TEST(QuestEvents, DamageNumbersArePlainLabelsOnThePartyAndTheEnemy)
{
    StagedBattle battle;
    battle.quest->onNotify(GameEvent(PartyDamaged{0, 73}));
    // This number comes from the enemy's own node and not through `onNotify`; both ways must give
    // the same look.
    battle.first<EnemyUnit>()->partyUnitCollision(374, 626, false, false, false);
    battle.step();
    battle.screenshot("battle-damage-numbers");

    for (const char* text : {"73", "374"}) {
        const auto* number = dynamic_cast<const Label*>(battle.waitFor(text));
        ASSERT_NE(number, nullptr) << text;
        EXPECT_FLOAT_EQ(number->getScale(), 1) << text;
        EXPECT_EQ(number->getStyle().fontSize, 14) << text;
        EXPECT_EQ(number->getTextColor(), (Color4{250, 128, 114, 255})) << text;
        EXPECT_EQ(number->getShadowColor(), Colors::Clear) << text;
        EXPECT_EQ(number->getGlowColor(), Colors::Clear) << text;
    }
}
