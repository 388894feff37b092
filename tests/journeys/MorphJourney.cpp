// Combining morph materials, and morphing units with them.
#include "data/item/ItemManager.h"
#include "data/quest/QuestManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "tests/support/game/UnitSteps.h"
#include "units/Units.h"
#include "units/detail/UnitDetail.h"
#include "units/morph/MorphDetailScene.h"
#include "units/morph/MorphMaterialScene.h"
#include "units/morph/MorphMaterials.h"
#include "units/morph/MorphRequirements.h"
#include "units/morph/MorphResultScene.h"
#include "units/morph/MorphTargetSelectScene.h"

#include <gtest/gtest.h>

using namespace eng;
using namespace MorphMaterials;

namespace {

/// A Fire unit whose morph takes 6 Stones, a Jewel, 15 Fire Crystals and 15,000 credits.
constexpr int kRipeUnit = 111;

// Reads the client's own count, not the server's, so a check with it also shows that the game took
// in the answer.
int owned(int material)
{
    return itemManager().getUserItemById(material).quantity;
}

// Waits for the button to appear first. The cast is unchecked, so the name must belong to a
// Button.
bool isEnabled(Journey& game, const std::string& buttonName)
{
    return static_cast<Button*>(game.waitFor(buttonName))->isTouchEnabled();
}

// The pause gives whatever the tap opens or closes time to settle before the picture is taken.
void tapAndSee(Journey& game, const std::string& query, const std::string& shot)
{
    game.tap(query);
    game.wait(0.7f);
    game.screenshot(shot);
}

void dismiss(Journey& game, const std::string& query)
{
    game.tap(query);
    game.wait(0.7f);
}

std::string iconOf(int material)
{
    return "morph_material_sprite_with_ID_" + std::to_string(material);
}

} // namespace

TEST(Morphing, MaterialsAreCombinedAndASquadMemberIsMorphedWithThem)
{
    Journey game;
    // Everything is there except one Stone: 5 of the 6 that the morph takes. The ten Pebbles make
    // up the difference, and the credits are exactly the price, so a complete morph leaves nothing
    // over.
    const int member = game.signUp({.squad = {{kRipeUnit, 99}},
                                    .items = {{kPebble, 10}, {kStone, 5}, {kJewel, 1}, {kFirstCrystal, 15}},
                                    .credits = 15000})
                           .squadIds[0];
    game.startAt();
    openUnitScreen(game, "MORPH");
    game.screenshot("morph-targets");
    tapAndSee(game, Util::LS("INFO"), "morph-info");
    dismiss(game, Util::LS("CLOSE"));
    tapUnit(game, member);
    game.wait(0.7f);
    game.screenshot("morph-details-short");
    // The missing Stone alone keeps the button disabled; the level and the credits already
    // suffice.
    EXPECT_FALSE(isEnabled(game, "morphButton"));

    openUnitScreen(game, "MORPH MATERIALS");
    game.wait(0.6f);
    game.screenshot("morph-materials-hint");
    // The hint goes away by itself. Waiting for that gives a second picture of the same screen
    // without it.
    game.waitUntilGone(Util::LS("TAP HERE TO COMBINE"));
    game.screenshot("morph-materials");
    tapAndSee(game, Util::LS("INFO"), "morph-materials-info");
    dismiss(game, Util::LS("CLOSE"));
    tapAndSee(game, iconOf(kPebble), "morph-combine");
    tapAndSee(game, "combineButton", "morph-combined");
    dismiss(game, Util::LS("CONTINUE"));
    // Ten Pebbles became one Stone: 10 - 10 = 0 and 5 + 1 = 6.
    EXPECT_EQ(owned(kPebble), 0);
    EXPECT_EQ(owned(kStone), 6);
    // The old Pebble count must have left the screen as well as the data.
    EXPECT_FALSE(game.sees("10"));

    openUnitScreen(game, "MORPH");
    tapUnit(game, member);
    game.wait(0.7f);
    game.screenshot("morph-details");
    game.tap("morphButton");
    game.waitFor<MorphResultScene>();
    game.wait(0.9f);
    game.screenshot("morph-movie");
    // The movie runs on between the two pictures, which show it 0.9 and about 2.8 seconds after it
    // was found.
    game.wait(1.9f);
    game.screenshot("morph-movie-finale");
    game.waitFor<UnitDetail>();
    game.wait(1);

    // Looked up by its place in the squad and not by the old id, so this also shows that the
    // morphed unit kept the first slot.
    const UserUnit morphed = unitManager().getMissionSquadUserUnit(0);
    EXPECT_EQ(morphed.unitId, unitManager().getUnitEvolutionByUnitId(kRipeUnit).resultUnitId);
    EXPECT_EQ(morphed.level, 1);
    // One sum covers three leftovers: 6 - 6 Stones, 15 - 15 Crystals and 15,000 - 15,000 credits.
    // The materials come from the client, the credits from the server.
    EXPECT_EQ(owned(kStone) + owned(kFirstCrystal) + game.serverUser()["credit"].asInt(), 0);
    EXPECT_EQ(std::ranges::count(game.soundsPlayed(), "sfx_morph.mp3"), 1);
    game.pressBack();
    game.waitFor<MorphTargetSelectScene>();
}

TEST(Morphing, TheLastUnitThatCanMorphTakesItsEmptyListAlong)
{
    Journey game;
    const int member = game.signUp({.squad = {{kRipeUnit, 99}},
                                    .items = {{kStone, 6}, {kJewel, 1}, {kFirstCrystal, 15}},
                                    .credits = 15000})
                           .squadIds[0];
    game.startAt();
    // As far as the client knows, no other unit of the player's has a morph, nor has what this one becomes.
    const UnitEvolution morph = unitManager().getUnitEvolutionByUnitId(kRipeUnit);
    // The new table consists of the single row read just before, so that row has to be fetched
    // before the table is replaced.
    unitManager().setUnitMasterData(
        parseJson(format(R"({"unit_evolution": [{"id": %d, "unit_id": %d, "result_unit_id": %d, "base_unit_id": %d}]})",
                         morph.id, morph.unitId, morph.resultUnitId, morph.baseUnitId))
            .value());
    openUnitScreen(game, "MORPH");
    // Checks the premise: with more than one unit listed, the list would not run empty after the
    // morph.
    ASSERT_EQ(listedUnitIds(game), std::vector<int>{kRipeUnit});
    tapUnit(game, member);
    game.tap("morphButton");
    game.waitFor<MorphResultScene>();
    // The list has to be gone while the show is still running, not merely once the player goes
    // back. The last line checks the same again after the back key.
    EXPECT_FALSE(game.first<MorphTargetSelectScene>());
    // A tap cuts the show short and leads on to the unit.
    game.tap(visibleSize().centre());
    game.waitFor<UnitDetail>();
    game.wait(1);
    game.pressBack();
    game.waitFor<Units>();
    EXPECT_FALSE(game.first<MorphTargetSelectScene>());
}

TEST(Morphing, AUnitBelowItsHighestLevelIsTurnedAway)
{
    Journey game;
    const int leader = game.signUp({.credits = 5000}).squadIds[0];
    // Opens the details directly, past the list of units to choose from.
    game.startAt([&] { return MorphDetailScene::createScene(leader); });
    tapAndSee(game, "morphButton", "morph-level-too-low");
    EXPECT_TRUE(game.sees(Util::LS("UNIT LEVEL TOO LOW")));
    // The button does answer the tap, but the client turns the unit away by itself and sends
    // nothing.
    EXPECT_EQ(game.server().requestCount("unit/morph"), 0);
    dismiss(game, Util::LS("CONTINUE"));
    dismiss(game, Util::LS("CANCEL"));
    EXPECT_FALSE(game.first<MorphDetailScene>());
}

TEST(Morphing, TheMinesCanBeOpenedFromACrystalOnce)
{
    Journey game;
    // One Crystal short of the 20 that the next test combines, so combining is disabled while the
    // offer of the mines can still be bought with the prisms.
    game.signUp({.items = {{kFirstCrystal, 19}}, .prism = 50});
    game.startAt(&MorphMaterialScene::createScene);
    tapAndSee(game, iconOf(kFirstCrystal), "morph-combine-with-offer");
    EXPECT_FALSE(isEnabled(game, "combineButton"));
    dismiss(game, "eventButton");
    EXPECT_TRUE(questManager().isEventUnlocked(EventType::MorphMining));

    // Another material shows the same offer, now disabled, because the event was unlocked from the
    // Crystal a moment ago.
    dismiss(game, iconOf(kFirstGem));
    EXPECT_FALSE(isEnabled(game, "eventButton"));
}

TEST(Morphing, ARefusedCombinationAndAnEmptyWalletChangeNothing)
{
    Journey game;
    game.signUp({.items = {{kFirstCrystal, 20}}, .prism = 0});
    game.startAt(&MorphMaterialScene::createScene);
    // Armed before the tap, since it applies to the next request for this path.
    game.server().refuseNext("item/upgrade_morph_material", "Try later.");
    dismiss(game, iconOf(kFirstCrystal));
    dismiss(game, "combineButton");
    EXPECT_TRUE(game.sees("Try later."));
    dismiss(game, "okBtn");
    // The materials may be taken off only when the server agrees, so all 20 are still there.
    EXPECT_EQ(owned(kFirstCrystal), 20);

    dismiss(game, iconOf(kFirstCrystal));
    tapAndSee(game, "eventButton", "morph-no-prisms");
    EXPECT_TRUE(game.sees("NOT ENOUGH PRISMS"));
    EXPECT_FALSE(questManager().isEventUnlocked(EventType::MorphMining));
}

TEST(Morphing, AMaterialWithoutARuleOffersOnlyCancel)
{
    Journey game;
    game.startAt(&MorphMaterialScene::createScene);
    // Replaces the master data after the scene has opened, so the lookup made by the tap finds no
    // rule for the Pebble.
    itemManager().loadMaster(parseJson(R"({"item": [], "morph_material_upgrade": {}})").value());
    dismiss(game, iconOf(kPebble));
    EXPECT_FALSE(game.sees("combineButton"));
    dismiss(game, Util::LS("CANCEL"));
    // Cancel must also lift the dimming that the dialog laid over the screen.
    EXPECT_FALSE(runningScreen()->isDimmed());
}

TEST(Morphing, TheShowHasRoomForTenMaterials)
{
    Journey game;
    const int member = game.signUp().squadIds[0];
    game.startAt();
    // Takes a real requirement of the unit as a pattern. The projection compares item types only,
    // so the first morph material in the list is chosen.
    const auto requirements = morphRequirementsOf(kRipeUnit, "a test");
    const GameItemData material =
        std::ranges::find(requirements, GameItemType::MorphMaterial, [](const MorphRequirement& one) {
            return one.item.itemType;
        })->item;
    const std::string row = format(R"({"evolution_id": %d, "game_item_id": %d, "quantity": 1})",
                                   unitManager().getUnitEvolutionByUnitId(kRipeUnit).id, material.id);
    std::string rows = row;
    // Starts from one row and adds eleven, which makes twelve materials, two more than the show
    // has room for.
    for (int count = 1; count < 12; ++count)
        rows += "," + row;
    unitManager().setUnitMasterData(parseJson(R"({"unit_evolution_requirement": [)" + rows + "]}").value());

    game.show(MorphResultScene::createScene(kRipeUnit, member));
    game.waitFor<UnitDetail>();
    // The sound plays once for each material shown, so ten sounds for twelve rows mean that the
    // last two were left out.
    EXPECT_EQ(std::ranges::count(game.soundsPlayed(), "sfx_enhancement.mp3"), 10);
}

TEST(Morphing, AUnitWhoseBumpHasNoPictureIsShownWithoutIt)
{
    Journey game;
    const int member = game.signUp().squadIds[0];
    game.startAt();
    // Leaves one skill component without a picture and no skills at all, which takes the unit's
    // bump picture away.
    unitManager().setUnitMasterData(parseJson(R"({"skill_component": [{"id": 1}], "skill": []})").value());
    // Without this premise the rest would pass even if the screens could not cope with a missing
    // picture.
    ASSERT_FALSE(unitManager().getUnitComboImg(kRipeUnit));

    openUnitScreen(game, "SQUADS");
    EXPECT_TRUE(game.sees(Util::LS("HP")));
    openUnitScreen(game, "MORPH");
    tapUnit(game, member);
    game.waitFor<MorphDetailScene>();
    game.waitFor(Util::LS("BUMP"));
    // The third screen that describes the bump. Each of them must still show its text when there
    // is nothing to draw.
    game.show(UnitDetail::createSceneWithUserUnitId(member));
    game.waitFor(Util::LS("BUMP"));
}
