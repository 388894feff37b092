/*
 * Checks the battle's HUD: the health bar, the reward tray, the party icons, the super button and
 * the par. The tests call the HUD as the quest does and watch three things: what the screen shows,
 * which turn locks are held and when both settle. Damage changes the number at once and leaves the
 * bar to a later drain, whereas heals and rewards take locks as soon as they start. The super
 * button also depends on the model's countdown.
 */
#include "battle/hud/PartyIcons.h"
#include "battle/hud/RewardTray.h"
#include "data/item/GameManager.h"
#include "frame/widgets/Button.h"
#include "tests/battle/nodes/StagedBattle.h"
#include "units/detail/UnitDescriptionLayer.h"
#include "units/widgets/UnitSprite.h"

using namespace eng;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Tries ids upwards from 1 and takes the first item of that type, so the tests depend on no fixed
// id. Throws when there is none below 100000.
EnemyRewardData rewardOf(GameItemType type, int quantity)
{
    for (int id = 1; id < 100'000; ++id) {
        if (gameManager().getGameItemById(id).itemType == type)
            return {.gameItemId = id, .quantity = quantity};
    }
    throw std::logic_error("the world has no item of that type");
}

std::vector<int> unitsFromTheLeft(const StagedBattle& battle)
{
    auto icons = battle.all<UnitSprite>();
    // The order in the node tree need not be the order on screen, so the icons are sorted by x.
    std::ranges::sort(icons, {}, &Node::getPositionX);
    std::vector<int> unitIds;
    for (const UnitSprite* icon : icons)
        unitIds.push_back(icon->getUnitId());
    return unitIds;
}

TEST(QuestHudLayer, DamageLeavesAGapThatOneDrainCloses)
{
    StagedBattle battle;
    battle.hud->drainHP();
    battle.hud->updateHP(800, false);
    // The fraction is dropped: 600.9 counts as 600. Damage by itself takes no lock, and neither
    // did the drain above, which had no gap to close.
    battle.hud->updateHP(600.9f, false);
    EXPECT_EQ(battle.hud->getHP(), 600);
    EXPECT_THAT(battle.locks(), IsEmpty());

    battle.hud->drainHP();
    battle.wait(0.5f);
    EXPECT_THAT(battle.locks(), ElementsAre("Update Player HP"));
    battle.waitForLocks(0.15f);
    // The gap is closed already, so this drain has nothing to do and must not hold the turn.
    battle.hud->drainHP();
    EXPECT_THAT(battle.locks(), IsEmpty());
}

TEST(QuestHudLayer, AShortHealThatOvertakesALongOneIsNotLost)
{
    StagedBattle battle;
    battle.hud->updateHP(100, false);
    // The heal from 100 to 800 runs longer than the one to 850 that starts after it. When the long
    // one ends last, it must not set the number back to 800. The third heal adds nothing but still
    // takes its lock.
    for (const float hp : {800.0f, 850.0f, 850.0f})
        battle.hud->updateHP(hp, true);
    EXPECT_EQ(battle.locks().size(), 3u);
    battle.waitForLocks(1.2f);
    EXPECT_EQ(battle.hud->getHP(), 850);
}

TEST(QuestHudLayer, RewardsHoldTheBattleAndTheTrayUntilTheyAreCounted)
{
    StagedBattle battle;
    const Node* tray = battle.first<RewardTray>();
    const float closed = tray->getPositionY();
    // An item id of -1 stands for no reward, so nothing flies and nothing is locked.
    battle.hud->gotReward({.gameItemId = -1, .quantity = 1}, {100, 400}, true);
    EXPECT_THAT(battle.locks(), IsEmpty());

    battle.hud->gotReward(rewardOf(GameItemType::Credit, 120), {60, 400}, false);
    // Rewards of one type are added up: 120 + 35 = 155 appears as one count, but each of the two
    // has its own lock.
    battle.hud->gotReward(rewardOf(GameItemType::Credit, 35), {280, 300}, true);
    battle.hud->gotReward(rewardOf(GameItemType::Prism, 61), {280, 400}, false);
    battle.hud->gotReward(rewardOf(GameItemType::MorphMaterial, 62), {60, 300}, true);
    battle.hud->gotReward(rewardOf(GameItemType::Unit, 63), {160, 400}, true);
    EXPECT_EQ(battle.locks(), std::vector<std::string>(5, "Reward"));

    battle.waitForLocks(2.5f);
    for (const char* count : {"155", "61", "62", "63"})
        EXPECT_TRUE(battle.sees(count)) << count;
    battle.wait(1.3f);
    // The tray stays open, raised by its own height, for a while after the last lock is gone, and
    // then closes.
    EXPECT_NEAR(tray->getPositionY(), closed + heightOf(tray), 0.01f);
    battle.wait(0.6f);
    EXPECT_NEAR(tray->getPositionY(), closed, 0.01f);
}

TEST(QuestHudLayer, TheActiveUnitsIconStandsFirst)
{
    StagedBattle battle;
    battle.hud->setActiveIndex(2);
    // The squad is 2, 4, 14, 24. With index 2 active the row starts at 14 and wraps round: 14, 24,
    // 2, 4.
    EXPECT_THAT(unitsFromTheLeft(battle), ElementsAre(14, 24, 2, 4));

    const int turns[] = {0, 17, 18, 19};
    // Going from 3 to 0 also covers the step from the last unit to the first.
    for (const int active : {3, 0}) {
        battle.hud->updatePartyUnits(active, true, turns);
        battle.wait(1);
    }
    EXPECT_THAT(unitsFromTheLeft(battle), ElementsAre(2, 4, 14, 24));
    EXPECT_TRUE(battle.sees("17"));

    // The description shows while the finger is down and goes when it is lifted.
    battle.press(battle.all<UnitSprite>().front()->getWorldBoundingBox().centre());
    battle.wait(1);
    EXPECT_NE(battle.first<UnitDescriptionLayer>(), nullptr);
    battle.release();
    EXPECT_EQ(battle.first<UnitDescriptionLayer>(), nullptr);
}

TEST(QuestHudLayer, TheSuperButtonArmsOnlyAReadyPower)
{
    StagedBattle battle;
    Button* button = battle.hud->getSuperButton();
    const Vec2 home = button->getPosition();
    const Vec2 middle = button->getWorldBoundingBox().centre();
    // The call asks for an active button, but the unit's super power still has turns to go, so the
    // tap does nothing.
    battle.hud->setSuperButtonActive(true);
    battle.tap(middle);
    EXPECT_FALSE(battle.quest->getSuperPowerActive());

    battle.quest->getModel().state.partyUnits[0].superPowerTurns = 0;
    // The button has to be told again after the countdown has changed. From then on each tap
    // switches the power on or off.
    battle.hud->setSuperButtonActive(true);
    battle.tap(middle);
    EXPECT_TRUE(battle.quest->getSuperPowerActive());
    EXPECT_EQ(button->getPosition(), home);
    battle.tap(middle);
    EXPECT_FALSE(battle.quest->getSuperPowerActive());
}

TEST(QuestHudLayer, TheFirstParWaitsForItsChest)
{
    StagedBattle battle;
    battle.hud->setPar(42);
    // The first par brings in the chest, and the number follows after about a second. Later
    // changes show at once, and 0 takes the number away.
    battle.wait(0.9f);
    EXPECT_TRUE(battle.sees("chest_blue.png"));
    EXPECT_FALSE(battle.sees("42"));
    battle.waitFor("42", 0.2f);
    battle.hud->setPar(41);
    EXPECT_TRUE(battle.sees("41"));
    battle.hud->setPar(0);
    EXPECT_FALSE(battle.sees("41"));
}

TEST(QuestHudLayer, LongOwnerNamesAreCutBetweenCharacters)
{
    StagedBattle battle;
    auto* icons = battle.first<PartyIcons>();
    // Removing a player from an icon without an owner must not give it one.
    battle.hud->handleRemovedPlayer(0, 7);
    EXPECT_FALSE(icons->hasOwner(0));

    for (const auto& [name, shown] :
         {std::pair{"Sabrina", "Sabrina"}, {"Isabella", "Isabe..."}, {"さくらこ", "さ..."}, {"Zoëëëë", "Zoë..."}}) {
        icons->showOwner(0, name, 1);
        EXPECT_TRUE(battle.sees(shown)) << name;
    }
    EXPECT_FALSE(battle.sees("Sabrina"));
}

} // namespace
