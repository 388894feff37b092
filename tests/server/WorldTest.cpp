/*
 * Checks the game content on disk and what the server derives from it: faulty data has to be
 * refused with its place named, version strings have to follow content and date, numbers sent to
 * the client have to agree with the server's own, and the starter world has to be playable. The
 * tests share one constant world that is loaded once. A test that needs different content copies
 * the whole folder, replaces one piece of text in the copy and loads that, so the edits never meet
 * each other.
 */
#include "server/world/World.h"
#include "server/core/Files.h"
#include "server/master/MasterData.h"
#include "server/master/StageBattle.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace server {
namespace {

using testing::AllOf;
using testing::HasSubstr;

std::filesystem::path starterFolder()
{
    return projectRoot() + "content/world";
}

// Loads at the first call and keeps the world until the process ends, so references into it stay
// valid for a whole test. If loading throws, nothing is kept and the next call tries again.
const World& starter()
{
    static const World world = World::load(starterFolder());
    return world;
}

/// The starter world, with the first `from` in one of its files replaced.
World loadEdited(const std::string& file, const std::string& from, const std::string& to)
{
    const TempDir folder;
    std::filesystem::copy(starterFolder(), folder.path(), std::filesystem::copy_options::recursive);
    // File names are joined on with no separator, so the folder's path has to end in one.
    std::string text = readFile(folder.path() + file);
    // If `from` is not in the file, find gives npos and replace throws std::out_of_range. An edit
    // that has fallen behind the content thus fails its test instead of loading an unchanged
    // world.
    folder.write(file, text.replace(text.find(from), from.size(), to));
    return World::load(folder.path());
}

TEST(WorldLoading, NamesTheFileAndRowOfAFault)
{
    // One edit to a row. The message has to start with the file and contain both `place` and
    // `fault`. The first row points a unit's bump skill at 999, so "units row 1 (id 1), bump" and
    // "there is no skill 999" must both appear. The last row breaks the JSON syntax itself by
    // dropping a colon; there only "line " is required, as an empty `fault` is found in every
    // message.
    const struct {
        const char *file, *from, *to, *place, *fault;
    } cases[] = {
        {"units.json", R"("bump": 112)", R"("bump": 999)", "units row 1 (id 1), bump", "there is no skill 999"},
        {"units.json", R"("morphs_into": 2)", R"("morphs_into": 1)", "(id 1), morphs_into", "higher rarity"},
        {"units.json", R"("morphs_into": 2)", R"("morph_into": 2)", "(id 1)", R"("morph_into" means nothing)"},
        {"units.json", R"("id": 2,)", R"("id": 1,)", "units row 2", "the id 1 is taken"},
        {"units.json", R"("fire")", R"("ice")", "(id 1), element", "must be one of"},
        {"skills.json", R"(["laser", 1)", R"(["laser", 4)", "(id 101), parts", "from 1 to 3"},
        {"growth.json", R"("friction": 0.3)", R"("friction": 0)", "physics row 1, friction", "must be a number"},
        {"enemies.json", R"("unit:23")", R"("unit:777")", "(id 1), drops", R"(no item or bundle "unit:777")"},
        {"maps/01-verdane.json", R"("sporeling")", R"("nobody")", "(id 101), waves row 1", R"(no enemy "nobody")"},
        {"maps/01-verdane.json", R"(0.7], ["sporeling")", R"(0.7], ["elite-cairn")", "waves row 3", "only one boss"},
        {"maps/02-cindral.json", R"("unlocked_by": [1])", R"("unlocked_by": [8])", "unlocked_by", "no earlier map 8"},
        {"shop.json", R"("product": 11)", R"("product": 1)", "(id 13), product", "already pays"},
        {"goals.json", R"("target": [101])", R"("target": [])", "(id 1), target", "at least 1"},
        {"players.json", R"("JUNIPER1")", R"("juniper")", "residents row 1", "capitals and digits"},
        {"notices.json", R"("ticker":)", R"("ticker")", "line ", ""},
    };
    for (const auto& edit : cases) {
        // The load sits in a lambda because the matcher has to make the call itself to catch what
        // it throws. Another exception type fails the row, and the replacement text then tells
        // which row it was.
        EXPECT_THAT([&] { loadEdited(edit.file, edit.from, edit.to); },
                    testing::ThrowsMessage<WorldError>(
                        AllOf(testing::StartsWith(edit.file), HasSubstr(edit.place), HasSubstr(edit.fault))))
            << edit.to;
    }
    // The temporary folder lives until the end of the full expression, so it outlasts the load.
    EXPECT_THROW(World::load(TempDir().path()), WorldError);
}

TEST(WorldLoading, LinksMorphLinesAndPricesThemByElement)
{
    const World& world = starter();
    EXPECT_EQ(world.units.at(117).lineId, 114);
    EXPECT_TRUE(world.units.at(117).morphCost.empty());
    // Compares the names of the goods in a morph cost, which itself holds only item ids.
    const auto costs = [&](int unitId, const std::string& material) {
        return std::ranges::any_of(world.units.at(unitId).morphCost, [&](const Goods& goods) {
            return world.gameItems.at(goods.gameItemId).name == material;
        });
    };
    EXPECT_TRUE(costs(114, "Water Crystal"));
    EXPECT_TRUE(costs(128, "Shadow Gem"));
    // Without this negative case, a cost that listed every element's material would pass too.
    EXPECT_FALSE(costs(114, "Fire Crystal"));
}

TEST(MasterData, VersionFollowsTheContent)
{
    // The time is held at 0, so only the content can make two versions differ. Equal versions from
    // two separate loads show that nothing peculiar to one load gets in.
    const auto versionOf = [](const World& world) { return MasterVersions(world).at(0); };
    EXPECT_EQ(versionOf(World::load(starterFolder())), versionOf(starter()));
    EXPECT_NE(versionOf(loadEdited("units.json", "Cinderling", "Cinderkin")), versionOf(starter()));
}

TEST(MasterData, VersionChangesWithTheDatesButStillNamesTheSameWorld)
{
    constexpr int kWeek = 3000;
    const Time monday = startOfWeek(kWeek);
    // Pins the week count to the calendar before the rest relies on it: 3000 weeks of seven days
    // before this Monday is Monday 1969-12-29, in the week that holds the epoch.
    ASSERT_EQ(timeText(monday), "2027-06-28 00:00:00");
    const MasterVersions versions(starter());
    // The version holds from the first moment of a week to the last, and differs one tick before
    // the week begins.
    EXPECT_EQ(versions.at(monday), versions.at(startOfWeek(kWeek + 1) - 1));
    EXPECT_NE(versions.at(monday), versions.at(monday - 1));
    // Last week's version is still recognised after the week has turned, while other content is
    // refused even for the same moment.
    EXPECT_TRUE(versions.isOfThisWorld(versions.at(monday - 1), monday));
    const MasterVersions edited(loadEdited("units.json", "Cinderling", "Cinderkin"));
    EXPECT_FALSE(versions.isOfThisWorld(edited.at(monday), monday));
}

TEST(MasterData, SendsTheGrowthRatesThatTheServerUses)
{
    const Json master = masterData(starter());
    const Json& rows = master["unit"]["unit_enhancement_stats"];
    // An assertion rather than an expectation, because the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), starter().growth.enhancementStats.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Rates travel as whole numbers scaled by kRateScale. The comparison is exact, so a rate
        // that such a number cannot carry fails here.
        EXPECT_EQ(static_cast<float>(rows.at(index)["rate"].asInt()) / EnhancementStats::kRateScale,
                  starter().growth.enhancementStats[index].rate);
    }
}

TEST(StageBattle, RemembersExactlyWhatItShowsTheClient)
{
    // Adds up quantities by item, so neither order nor splitting matters: 2 and then 3 of one item
    // equal a single 5.
    const auto total = [](const std::vector<Goods>& list) {
        std::map<int, int> quantities;
        for (const Goods& goods : list)
            quantities[goods.gameItemId] += goods.quantity;
        return quantities;
    };
    // The fixed seed makes the rolls repeatable. One generator serves all stages in turn, so a
    // stage's rolls can depend on the stages before it.
    Random random(1);
    for (const Stage& stage : starter().stages) {
        const StageBattle battle = rollStageBattle(starter(), stage, random);
        std::map<std::string, std::map<int, int>> shown;
        for (const Json& wave : battle.answer["battles"]) {
            int place = 0;
            for (const Json& enemy : wave["final_enemies"]) {
                // Positions start from 1 again in each wave.
                EXPECT_EQ(enemy["formation_pos"].asInt(), ++place);
                for (const char* list : {"final_rewards", "minigame_rewards"})
                    for (const Json& reward : enemy[list])
                        shown[list][reward["game_item_id"].asInt()] += reward["quantity"].asInt();
            }
        }
        // Indexing creates an empty map for a list that never appeared, which equals the total of
        // an empty list.
        EXPECT_EQ(shown["final_rewards"], total(battle.drops)) << stage.name;
        EXPECT_EQ(shown["minigame_rewards"], total(battle.miniGameLoot)) << stage.name;
    }
}

TEST(StarterWorld, NothingInAWaveOverlapsOrCrossesAWall)
{
    // Placements are fractions of a 320 by 360 field, but the upper wall stands at 350, so a y
    // close to 1 is already beyond it.
    constexpr double kWidth = 320, kHeight = 360, kTopWall = 350, kPointsPerPixel = 0.45;
    struct Circle {
        double x, y, radius;
    };
    const World& world = starter();
    for (const Stage& stage : world.stages) {
        for (const Wave& wave : stage.waves) {
            // The wave's number comes from its address within the vector, so `wave` has to stay a
            // reference; a copy would give nonsense.
            SCOPED_TRACE(stage.name + ", wave " + std::to_string(&wave - stage.waves.data() + 1));
            std::vector<Circle> placed;
            const auto place = [&](const Placement& at, double pixels) {
                const Circle circle{at.x * kWidth, at.y * kHeight, pixels * kPointsPerPixel};
                // The smallest of the four distances to the walls must be at least the radius. At
                // (0.5, 0.7) the centre is (160, 252), the nearest wall is the upper one at 98,
                // and a radius of 100 pixels, 45 points, fits.
                EXPECT_GE(std::min({circle.x, kWidth - circle.x, circle.y, kTopWall - circle.y}), circle.radius);
                // Comparing with the circles placed earlier covers each pair once. Touching is
                // allowed.
                for (const Circle& other : placed)
                    EXPECT_GE(std::hypot(circle.x - other.x, circle.y - other.y), circle.radius + other.radius);
                placed.push_back(circle);
            };
            for (const Placement& enemy : wave.enemies)
                place(enemy, world.unitCircle.radius * world.enemies.at(enemy.id).scalePercent / 100.0);
            // Obstacles go into the same list after the enemies, so they are checked against those
            // as well as each other.
            for (const Placement& obstacle : wave.obstacles)
                place(obstacle, world.obstacles.at(obstacle.id).radius);
        }
    }
}

TEST(StarterWorld, EveryUnitAndMaterialCanBeWon)
{
    const World& world = starter();
    // Holds game item ids, the common key for units and materials, whatever the chance of winning
    // them.
    std::set<int> sources;
    const auto addDrops = [&](const std::vector<Drop>& drops) {
        for (const Drop& drop : drops)
            sources.insert(drop.goods.gameItemId);
    };
    for (const Stage& stage : world.stages) {
        addDrops(stage.bossLoot);
        for (const Prize& prize : stage.clearPrizes)
            for (const Goods& goods : world.goodsOf(prize))
                sources.insert(goods.gameItemId);
        // Goes by the enemies that waves really place; the drops of an enemy that no stage uses do
        // not count.
        for (const Wave& wave : stage.waves)
            for (const Placement& enemy : wave.enemies)
                addDrops(world.enemies.at(enemy.id).drops);
    }
    for (const SummonBanner& banner : world.banners)
        for (const SummonTier& tier : banner.tiers)
            for (int unitId : tier.unitIds)
                sources.insert(World::gameItemIdOfUnit(unitId));
    for (int leaderId : world.newPlayer.leaderIds)
        sources.insert(World::gameItemIdOfUnit(leaderId));

    // A unit counts as won when the unit that names its line can be: 117 passes through 114.
    for (const UnitKind& unit : world.units)
        EXPECT_TRUE(sources.contains(World::gameItemIdOfUnit(unit.lineId))) << unit.name;
    for (const Material& material : world.materials)
        EXPECT_TRUE(sources.contains(material.id)) << material.name;
}

} // namespace
} // namespace server
