// The server's master data and battles, read by the game's own loaders.
#include "data/goal/GoalManager.h"
#include "data/item/GameManager.h"
#include "data/item/ItemManager.h"
#include "data/quest/QuestManager.h"
#include "data/shop/ShopManager.h"
#include "data/social/InviteManager.h"
#include "data/unit/UnitManager.h"
#include "server/master/MasterData.h"
#include "server/master/StageBattle.h"
#include "server/world/World.h"
#include "tests/data/ManagerTest.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

// Loads the server's master data into the game's managers once for each test, so a field that the
// two sides name or type differently shows up as a wrong value.
class MasterDataContract : public ManagerTest {
protected:
    MasterDataContract()
    {
        // The data goes through JSON text, as it would over the network, so differences in number
        // or key types are not hidden. world_ is declared further down but is already set, because
        // members are initialised before the constructor's body runs.
        const eng::Value master = json(server::masterData(world_).dump());
        for (const auto& [name, category] : master.asMap())
            dataManager().loadMasterCategory(name, category);
    }

    const server::World world_ = server::World::load(projectRoot() + "content/world");
};

TEST_F(MasterDataContract, EveryUnitArrivesWithItsSkillsAndMorph)
{
    const UnitManager& units = *dataManager().getUnitManager();
    for (const server::UnitKind& kind : world_.units) {
        SCOPED_TRACE(kind.name);
        const UnitInfo info = units.getUnitInfoByUnitId(kind.id);
        // The game's stored maximum has to equal what the server computes for the unit's highest
        // level.
        EXPECT_EQ(info.maxAttack, world_.statsAt(kind, kind.maxLevel).attack);
        EXPECT_EQ(units.getSkillDataById(info.superPowerId).components.size(),
                  world_.skills.at(kind.superPowerId).parts.size());
        EXPECT_EQ(units.getWeakSpotAnglesByUnitId(kind.id), kind.weakSpots);
        EXPECT_EQ(units.isBonusUnit(kind.id), kind.bonus != server::UnitBonus::None);
        EXPECT_GT(units.getUnitSpeedConfiguration(info.launchType).friction, 0);
        // A line is named by the id of a unit, so lineId can be passed where a unit id is
        // expected.
        EXPECT_TRUE(units.isOnSameMorphLine(kind.id, kind.lineId));
        const UnitEvolution morph = units.getUnitEvolutionByUnitId(kind.id);
        EXPECT_EQ(morph.resultUnitId, kind.morphsInto);
        // The costs hang on the evolution's own id and not on the unit's, so the evolution has to
        // be looked up first.
        EXPECT_EQ(units.getUnitEvolutionRequirementByEvolutionId(morph.id).size(), kind.morphCost.size());
    }
    EXPECT_EQ(dataManager().getItemManager()->getMorphUpgradePath(4).requirement, 20);
}

TEST_F(MasterDataContract, ANewPlayerIsOfferedTheSameOnAnyDate)
{
    const QuestManager& quests = *dataManager().getQuestManager();
    const ShopManager& shop = *dataManager().getShopManager();
    // Days 0 to 6 cover every weekday, which matters to the weekly events. The outer two lie about
    // 25 years before and 7 years after, so an entry with a real start or end date would fail.
    for (int days : {-9000, 0, 1, 2, 3, 4, 5, 6, 2500}) {
        SCOPED_TRACE(days);
        // The data was loaded before the clock is set, so only the queries below depend on the
        // date.
        eng::Clock::freezeAt(kNoon + days * kDay);
        const std::vector<QuestMapData> maps = quests.getActiveMaps(QuestMode::Solo);
        // Stops the test if there is no map, since maps[0] is read next.
        ASSERT_THAT(pluck(maps, &QuestMapData::mapId), ElementsAre(1));
        EXPECT_THAT(pluck(maps[0].stages, &QuestStageData::stageId), ElementsAre(101));
        EXPECT_FALSE(
            quests.getActiveElementalWeeklyEvents(QuestMode::Solo, {std::begin(kEveryElement), std::end(kEveryElement)})
                .empty());

        const std::vector<GachaPair> banners = shop.getActive();
        ASSERT_EQ(banners.size(), 2u);
        EXPECT_EQ(banners[0].second.pullCount, 10);
        EXPECT_EQ(shop.getBoundingRarity(banners[0].first.wid), std::pair(4, 6));
        EXPECT_GT(dataManager().getInviteManager()->getActiveInvite().id, 0);
    }
}

TEST_F(MasterDataContract, EveryGoalHasARewardToShow)
{
    const GameManager& game = *dataManager().getGameManager();
    for (const server::Goal& goal : world_.goals) {
        // Follows the whole chain that the goal screen needs: goal, reward id, package, first
        // item, image. A broken link anywhere would leave a goal without a picture.
        const auto package =
            game.getPackageByRewardId(dataManager().getGoalManager()->getGoalById(goal.id).gameRewardId);
        ASSERT_FALSE(package.empty()) << goal.name;
        EXPECT_FALSE(game.getGameItemById(package[0].gameItemId).img.empty()) << goal.name;
    }
}

TEST_F(MasterDataContract, EveryBattleArrivesWithAllThatItsWavesPlace)
{
    // The fixed seed makes the rolls repeatable. All stages draw from the same generator, so
    // adding or moving a stage changes the rolls of those after it.
    server::Random random(1);
    for (const server::Stage& stage : world_.stages) {
        SCOPED_TRACE(stage.name);
        const QuestBattleData battle =
            QuestManager::loadQuestBattle(json(server::rollStageBattle(world_, stage, random).answer.dump()));
        EXPECT_EQ(battle.stage, dataManager().getQuestManager()->getQuestStageById(stage.id));
        // The stage banner has places for three elements.
        EXPECT_LE(dataManager().getQuestManager()->getElementByMapId(stage.mapId).size(), 3u);
        // The loop indexes both lists together, so their lengths have to agree before it starts.
        ASSERT_EQ(battle.battles.size(), stage.waves.size());
        for (std::size_t index = 0; index < stage.waves.size(); ++index) {
            const BattleData& wave = battle.battles[index];
            EXPECT_EQ(wave.enemies.size(), stage.waves[index].enemies.size());
            // The server keeps one list of obstacles and the game splits it in two: two shields
            // and a gyropad must come from three obstacles. A kind that the loader does not know
            // would make the sum too small.
            EXPECT_EQ(wave.shields.size() + wave.gyropads.size(), stage.waves[index].obstacles.size());
            // An enemy without attacks fails as well, because at(0) throws.
            for (const EnemyData& enemy : wave.enemies)
                EXPECT_TRUE(enemy.hp > 0 && enemy.imgScale > 0 && enemy.attacks.at(0).turn > 0) << enemy.enemyId;
        }
    }
}

} // namespace
