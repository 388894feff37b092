/*
 * Checks the passing texts and the weakness marks that a quest draws over a battle. The fixture
 * signs up, starts the game and waits for the player's turn, so each test begins with a battle
 * that is ready for input.
 */
#include "battle/nodes/Shield.h"
#include "tests/support/game/BattleSteps.h"

#include <gtest/gtest.h>

namespace {

class QuestTexts : public testing::Test {
protected:
    void SetUp() override
    {
        game.signUp({.clearedStages = {101, 102}});
        game.startAt();
        // The wave with two shields.
        battle.start(103, [](QuestBattleData& stage) { stage.battles = {stage.battles[1]}; });
        ASSERT_TRUE(battle.waitForTurn());
    }

    // The battle is built on the game, so the game must be declared first: it is then made first
    // and destroyed last.
    Journey game;
    BattleSteps battle{game};
};

} // namespace

TEST_F(QuestTexts, APassingTextHoldsTheBattleUntilItHasGone)
{
    Quest& quest = *battle.quest();
    quest.scrollText(Quest::TextSprite::BossEscaped);
    quest.growText(Quest::TextSprite::Perfect);
    // Must not leave a hold on the turn behind, or the last check would fail.
    quest.growText(static_cast<Quest::TextSprite>(10));
    game.wait(0.5f);
    EXPECT_TRUE(game.sees("text/text_boss_escaped.png") && game.sees("text/text_perfect.png"));
    EXPECT_TRUE(quest.getTurnLocks().holds(TurnLock::ScreenText));
    // 1.1 seconds in all: the texts are still there after 0.5 and must be gone by now.
    game.wait(0.6f);
    EXPECT_FALSE(game.sees("text/text_boss_escaped.png") || game.sees("text/text_perfect.png"));
    EXPECT_FALSE(quest.getTurnLocks().holds(TurnLock::ScreenText));
}

TEST_F(QuestTexts, OnlyWhatAUnitIsStrongAgainstIsMarked)
{
    const auto marks = [this] {
        return std::ranges::count_if(game.all<eng::Node>(), [](const auto* node) { return node->getTag() == 6547; });
    };
    PartyUnitModel unit;
    battle.quest()->getModel().state.enemyUnits[0].group = Group::Mariner;
    unit.ability = {{ComponentType::MarinerSlayer, 1, 2}};
    battle.quest()->showWeaknesses(unit, true);
    EXPECT_EQ(marks(), 1);
    unit.ability.push_back({ComponentType::ShieldBreaker, 1, 2});
    // Called again without hiding first. If the earlier mark stayed, the count would be one too
    // high.
    battle.quest()->showWeaknesses(unit, true);
    EXPECT_EQ(marks(), 1 + std::ssize(game.all<Shield>()));
    battle.quest()->showWeaknesses(unit, false);
    EXPECT_EQ(marks(), 0);
}
