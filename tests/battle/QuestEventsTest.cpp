#include "tests/battle/nodes/StagedBattle.h"

using namespace eng;
using testing::IsEmpty;

TEST(QuestEvents, OneThatPointsOutsideTheFieldIsNotShown)
{
    StagedBattle battle;
    const auto hit = [](int enemyIndex, int partyIndex) {
        EnemyDamaged damaged{};
        damaged.enemyIndex = enemyIndex;
        damaged.partyIndex = partyIndex;
        damaged.damage = 77;
        return GameEvent(damaged);
    };
    const int health = battle.hud->getHP();
    battle.soundsPlayed().clear();

    for (const GameEvent& stray :
         {hit(1, 0), hit(-1, 0), hit(0, 4), GameEvent(WallCollided{4}), GameEvent(PartyDamaged{-1, 77})})
        battle.quest->onNotify(stray);
    EXPECT_THAT(battle.soundsPlayed(), IsEmpty());
    EXPECT_THAT(battle.locks(), IsEmpty());
    EXPECT_EQ(battle.hud->getHP(), health);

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
    EXPECT_GE(battle.waitFor("71")->getPositionY() - battle.waitFor("72")->getPositionY(), 14);
}
