// Feeding units to a target, and the tutorial's enhancement and morph steps.
#include "frame/Navigation.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "frame/widgets/GameLabel.h"
#include "frame/widgets/TouchNode.h"
#include "server/rules/Squads.h"
#include "tests/support/game/UnitSteps.h"
#include "units/Units.h"
#include "units/detail/UnitDetail.h"
#include "units/enhance/Enhancement.h"
#include "units/enhance/EnhancementResult.h"
#include "units/enhance/TargetUnitLayer.h"
#include "units/list/Collection.h"
#include "units/widgets/InventoryMaxPopup.h"

#include <gmock/gmock.h>

using namespace eng;
using testing::ElementsAre;

namespace {

// These are ids of kinds of unit. The ids that sign-up returns, and that the helpers below take,
// each name one owned unit.
constexpr int kVeteran = 7;
constexpr int kSparkAmp = 92;
constexpr int kVigorAmp = 96;

std::string textOf(Journey& game, const std::string& labelName)
{
    return static_cast<GameLabel*>(game.waitFor(labelName))->getString();
}

/// The level, the experience and every gain that the target's panel shows.
std::vector<std::string> panelTexts(Journey& game)
{
    // The level must stay first, because a test compares entry 0 with the level that the unit
    // reaches.
    std::vector<std::string> texts{textOf(game, "reachedLevel"), textOf(game, "experience"), textOf(game, "loot")};
    std::vector<Node*> parts;
    Util::getDescendantNode(game.first<TargetUnitLayer>(), parts);
    for (Node* part : parts)
        if (auto* label = dynamic_cast<GameLabel*>(part); label && label->getString().starts_with('+'))
            texts.push_back(label->getString());
    return texts;
}

// Works on a copy, so that erasing the empty slots, marked kNone, leaves the game's own static
// slots alone. Slot order is kept.
std::vector<int> pickedMaterials()
{
    std::vector<int> ids(Enhancement::materialUnitIds.begin(), Enhancement::materialUnitIds.end());
    std::erase(ids, Enhancement::kNone);
    return ids;
}

/// Drags the list up or down, and lets go only once it is still.
void scrollList(Journey& game, float by)
{
    constexpr Vec2 kGrip{160, 200};
    game.press(kGrip);
    game.moveTo(kGrip + Vec2(0, by));
    // Moving to the same point again makes the last movement zero, so the list has no speed left
    // on release.
    game.moveTo(kGrip + Vec2(0, by));
    game.release();
    game.wait(0.6f);
}

/// Scrolls to those that a short screen hides behind the price.
void tapUnits(Journey& game, const std::vector<int>& userUnitIds)
{
    constexpr float kLowestInReach = 150;
    for (const int id : userUnitIds) {
        // Read anew for each unit, since an earlier scroll has moved the cells. A cell at 100 lies
        // below the limit of 150, so the list is dragged by 150 + 10 - 100 = 60, which brings it
        // to 160.
        const float y = cellOf(game, id).node->getWorldBoundingBox().centre().y;
        if (y < kLowestInReach)
            scrollList(game, kLowestInReach + 10 - y);
        tapUnit(game, id);
    }
}

// Goes straight to the server, so a running client would not learn of the sale. Call it before the
// game starts.
void sellOnServer(Journey& game, int userUnitId)
{
    game.server().call(game.uid(), server::Method::Post, "unit/sell", {{"user_unit_id", std::to_string(userUnitId)}});
}

void dismissError(Journey& game, const std::string& shot = "")
{
    game.waitFor(Util::LS("Error"));
    // Lets the dialog settle before the tap, as the wait after the tap lets it close before the
    // caller goes on.
    game.wait(0.6f);
    EXPECT_FALSE(game.sees("loader"));
    if (!shot.empty())
        game.screenshot(shot);
    game.tap("okBtn");
    game.wait(0.6f);
}

void startTutorialEnhancement(Journey& game)
{
    game.startAt(&Units::createScene);
    game.wait(1.5f);
    game.tap(Util::LS("ENHANCEMENT"));
    game.waitFor<Enhancement>();
}

} // namespace

// The panel is read before the request and again on the result screen, so the client's forecast is
// held against what the enhancement really gave.
TEST(Enhancing, TenMaterialsGiveWhatThePreviewShowed)
{
    Journey game;
    server::AccountSetup setup{.units = {{kVeteran}, {kVigorAmp}}, .credits = 90000};
    setup.units.insert(setup.units.end(), 10, {kSparkAmp});
    const std::vector<int> ids = game.signUp(setup).unitIds;
    // Of the twelve ids, the first is the target and the last a spare spark amp. That leaves
    // ids[1] to ids[10]: the vigor amp and nine spark amps.
    const std::vector<int> materials(ids.begin() + 1, ids.end() - 1);
    game.startAt();
    openUnitScreen(game, "ENHANCEMENT");
    game.screenshot("enhance-targets");
    EXPECT_TRUE(cellOf(game, ids[1]).icon->isDark());

    tapUnit(game, ids[0]);
    EXPECT_FALSE(static_cast<Button*>(game.waitFor("enhanceButton"))->isTouchEnabled());
    tapUnits(game, materials);
    tapUnits(game, {ids.back()});
    ASSERT_EQ(pickedMaterials(), materials) << "an eleventh is refused";
    scrollList(game, -150);
    game.wait(1);
    game.screenshot("enhance-materials");
    const std::vector<std::string> preview = panelTexts(game);
    // Has to be worked out before the request, because the slots are empty afterwards.
    const int cost = unitManager().getEnhancementCost(ids[0], Enhancement::materialUnitIds);
    EXPECT_EQ(textOf(game, "cost"), Util::getStringWithComma(cost));

    game.server().seedRandom(1); // no overload
    game.tap("enhanceButton");
    game.waitFor<EnhancementResult>();
    // These waits only pick moments of the movie for the pictures. The checks come after SKIP has
    // led to the finished panel.
    game.wait(1.5f);
    game.screenshot("enhance-movie");
    game.wait(2.4f);
    game.screenshot("enhance-movie-finale");
    game.waitFor(Util::LS("LEVEL UP"));
    game.wait(0.38f);
    game.screenshot("enhance-level-up");
    game.tap(Util::LS("SKIP"));
    game.wait(2);
    game.screenshot("enhance-result");
    EXPECT_EQ(panelTexts(game), preview);
    EXPECT_EQ(std::to_string(unitManager().getUserUnitById(ids[0]).level), preview[0]);
    EXPECT_EQ(game.serverUser()["credit"].asInt(), 90000 - cost);
    EXPECT_EQ(std::ranges::count(game.soundsPlayed(), "sfx_enhancement_absorb.mp3"), 10);

    game.tap(Util::LS("OK"));
    game.waitFor(Util::LS("SELECT UNITS TO ABSORB"));
    EXPECT_EQ(Enhancement::targetUnitId, ids[0]);
    EXPECT_TRUE(pickedMaterials().empty());
    // Nine of the ten spark amps were absorbed along with the vigor amp, so one is left.
    EXPECT_EQ(std::ranges::count(listedUnitIds(game), kSparkAmp), 1);
}

// The picks are static members of Enhancement and outlast its scene. A detour must keep them,
// while a sold unit has to vanish from them.
TEST(Enhancing, TheSelectionSurvivesDetoursButNotWhatHappensToItsUnits)
{
    Journey game;
    const std::vector<int> ids =
        game.signUp({.units = {{kVeteran}, {kSparkAmp}, {kSparkAmp}, {kSparkAmp}, {kSparkAmp}}, .credits = 1}).unitIds;
    game.startAt(&Enhancement::createScene);
    // With no target picked yet, the first tap chooses it and the other four choose materials.
    tapUnits(game, ids);
    game.tap("enhanceButton");
    game.waitFor(Util::LS("Not enough credit"));
    dismissError(game, "enhance-no-credit");
    // With a single credit the client turns the attempt down by itself, before anything is sent.
    EXPECT_EQ(game.server().requestCount("unit/enhance"), 0);

    game.hold(cellOf(game, ids[1]).node);
    game.waitFor<UnitDetail>();
    game.wait(1);
    game.pressBack();
    game.waitFor("enhanceButton");
    game.wait(0.5f);
    game.drag({160, 200}, {160, 300});
    game.wait(1);
    game.tap("sortButton");
    game.wait(0.6f);
    game.tap(Util::LS("SORT"));
    game.wait(1.5f);
    EXPECT_EQ(game.all<TargetUnitLayer>().size(), 1u);
    EXPECT_EQ(pickedMaterials().size(), 4u);

    // Two neighbours go, so that one slides into the slot of the other.
    openUnitScreen(game, "DISPOSAL");
    sellUnits(game, {ids[1], ids[2]});
    openUnitScreen(game, "ENHANCEMENT");
    // The slots held ids[1] to ids[4]. A clean-up that skipped the unit sliding into a freed place
    // would leave ids[2] here.
    EXPECT_THAT(pickedMaterials(), ElementsAre(ids[3], ids[4]));

    openUnitScreen(game, "DISPOSAL");
    sellUnits(game, {ids[0]});
    openUnitScreen(game, "ENHANCEMENT");
    EXPECT_TRUE(game.sees(Util::LS("SELECT ENHANCEMENT TARGET")));
    // ids[3] and ids[4] are still owned, but the materials go together with their target.
    EXPECT_TRUE(pickedMaterials().empty());
}

TEST(Enhancing, MaterialsThatWereLockedOrPutInASquadMeanwhileAreDropped)
{
    Journey game;
    const std::vector<int> ids = game.signUp({.units = {{kVeteran}, {kSparkAmp}, {18}, {kSparkAmp}}}).unitIds;
    game.startAt(&Enhancement::createScene);
    tapUnits(game, ids);

    game.hold(cellOf(game, ids[1]).node);
    game.waitFor<UnitDetail>();
    game.wait(1);
    game.tap("icon_lock_disabled.png");
    game.waitFor(Util::LS("UNIT IS LOCKED"));
    // The squad changes on the server only, so the client has to fetch it with syncSquad. The
    // callback does nothing, and the wait gives the answer time to arrive before the list is shown
    // again.
    game.server().edit(game.uid(), [&](const server::Context& ctx) { server::placeInSquad(ctx, 0, 1, ids[2]); });
    unitManager().syncSquad([](const auto&) {});
    game.wait(3);
    game.pressBack();

    game.waitFor("enhanceButton");
    game.wait(0.5f);
    // These taps must not pick the two again: a locked unit and a squad member are refused as
    // materials.
    tapUnits(game, {ids[1], ids[2]});
    EXPECT_THAT(pickedMaterials(), ElementsAre(ids[3]));
}

TEST(Enhancing, TheBackKeyGivesUpATargetThatIsAboutToBeShownAgain)
{
    Journey game;
    const std::vector<int> ids = game.signUp({.units = {{kVeteran}, {kSparkAmp}}}).unitIds;
    game.startAt(&Enhancement::createScene);
    tapUnits(game, ids);
    game.tap("enhanceButton");
    game.waitFor<EnhancementResult>();
    game.wait(1);
    game.pressBack();
    game.waitFor<Enhancement>();
    // Pressed as soon as the scene exists, to catch it before the target is back. The wait that
    // follows gives a late display time to turn up and fail the checks.
    game.pressBack();
    game.wait(1);
    EXPECT_TRUE(game.sees(Util::LS("SELECT ENHANCEMENT TARGET")));
    EXPECT_FALSE(game.sees("enhanceButton"));
}

TEST(Enhancing, ATargetAtItsHighestLevelTakesOnlyWhatStillAddsSomething)
{
    Journey game;
    const std::vector<int> ids = game.signUp({.units = {{kVeteran, 99}, {kVeteran}, {kVigorAmp}, {18}}}).unitIds;
    game.startAt(&Enhancement::createScene);
    tapUnits(game, ids);
    // At level 99 the target still takes a unit of its own kind and a vigor amp, but not the unit
    // of kind 18.
    EXPECT_THAT(pickedMaterials(), ElementsAre(ids[1], ids[2]));
    EXPECT_EQ(textOf(game, "experience"), Util::LS("MAX"));
    tapUnit(game, ids[1]);
    EXPECT_THAT(pickedMaterials(), ElementsAre(ids[2]));

    // The back key works in two stages: first it gives up the target and stays on the screen, then
    // it leaves.
    game.pressBack();
    game.wait(1);
    EXPECT_EQ(Enhancement::targetUnitId, Enhancement::kNone);
    EXPECT_FALSE(game.first<TargetUnitLayer>());
    game.pressBack();
    game.wait(1);
    EXPECT_FALSE(game.first<Enhancement>());
}

TEST(Enhancing, AnOverloadHasItsOwnShowAndCanBeLeft)
{
    Journey game;
    const std::vector<int> ids = game.signUp({.units = {{kVeteran, 5}, {kSparkAmp}}}).unitIds;
    // The scene is built directly with the overload flag set, so the outcome does not hang on the
    // server's random numbers. The lambda puts off the lookups until the scene is made.
    game.startAt([&] {
        return EnhancementResult::createScene(unitManager().getUserUnitById(ids[0]),
                                              {unitManager().getUserUnitById(ids[1])}, true);
    });
    game.screenshot("enhance-overload-movie");
    game.waitFor("enhancement_overload_text.png");
    game.wait(1);
    game.screenshot("enhance-overload");
    game.tap(Util::LS("OK"));
    game.wait(1);
    EXPECT_FALSE(game.first<EnhancementResult>());
}

TEST(Enhancing, IsOneOfTheWaysOutOfAFullInventory)
{
    Journey game;
    // Four places are few enough for the units of a new account to fill them, which openIfFull has
    // to confirm.
    game.signUp({.maxUnit = 4});
    game.startAt(&Collection::createScene);
    game.screenshot("units-collection");
    ASSERT_TRUE(InventoryMaxPopup::create()->openIfFull(runningScreen()));
    game.wait(0.6f);
    game.tap(Util::LS("ENHANCE"));
    game.waitFor<Enhancement>();
}

TEST(GrowthTutorial, LeadsThroughAnEnhancementAndAMorphToThePodWarp)
{
    Journey game;
    const int leader = game.signUp({.tutorialStep = server::TutorialStep::FirstBattle}).squadIds[0];
    startTutorialEnhancement(game);
    playGrowthTutorial(game);
    // A morph changes the kind of a unit but not the id of the owned one, so the leader is still
    // found under the id from sign-up.
    EXPECT_EQ(unitManager().getUserUnitById(leader).unitId, 111);
    game.tap(Util::LS("OK"));
    game.wait(1);
    game.screenshot("tutorial-warp-tab");
    game.tap("footerGacha");
    EXPECT_TRUE(isScreenRunning(Screen::Gacha));
}

TEST(GrowthTutorial, GoesOnAfterRefusedRequestsAndLostAnswers)
{
    Journey game;
    const int leader = game.signUp({.tutorialStep = server::TutorialStep::FirstBattle}).squadIds[0];
    startTutorialEnhancement(game);
    game.server().failNext("unit/enhance", 500);
    sendTutorialEnhancement(game);
    dismissError(game, "enhance-error");
    game.wait(1.5f);
    game.server().dropNext("unit/enhance");
    // After a refusal the button has to be tapped again. After the lost answer the test goes
    // straight on to the morph, without a third try.
    game.tap("enhanceButton");
    dismissError(game);

    game.server().failNext("unit/morph", 500);
    sendTutorialMorph(game);
    // Has to be set before the dialog is dismissed, because its OK sends the morph again. The
    // failure of item/user_item is likewise set before the OK that leads to it.
    game.server().dropNext("unit/morph");
    dismissError(game);
    game.server().failNext("item/user_item", 500);
    dismissError(game);
    game.waitFor(Util::LS("SERVER ERROR"));
    game.tap("okBtn");

    game.waitFor("tutorial/tutorial_podwarp.png");
    // One was refused and one lost its answer. A third would mean that the game repeated a morph
    // after the lost answer.
    EXPECT_EQ(game.server().requestCount("unit/morph"), 2);
    EXPECT_EQ(unitManager().getUserUnitById(leader).unitId, 111);
}

TEST(GrowthTutorial, LeavesTheScreenUsableWhenItsMaterialIsMissing)
{
    Journey game;
    const server::Account account =
        game.signUp({.tutorialStep = server::TutorialStep::FirstBattle, .units = {{kSparkAmp}}});
    const server::Json units = game.server().playerData(account.uid)["unit"]["user_unit"];
    // Selling the units of kind 93 takes away the tutorial's material. It must happen before the
    // start, so that the client loads without them.
    for (const auto& unit : units)
        if (unit["unit_id"].asInt() == 93)
            sellOnServer(game, unit["id"].asInt());
    startTutorialEnhancement(game);
    game.wait(2);
    tapUnit(game, account.squadIds[0]);
    game.wait(1);
    EXPECT_FALSE(game.sees("tapNode"));
    tapUnit(game, account.unitIds[0]);
    // unitIds holds just the extra spark amp from sign-up, so an ordinary pick has to work once
    // the tutorial has stepped aside.
    EXPECT_EQ(pickedMaterials(), account.unitIds);
}

TEST(GrowthTutorial, LeavesTheScreenUsableWhenItsTargetIsMissing)
{
    Journey game;
    const int leader = game.signUp({.tutorialStep = server::TutorialStep::FirstBattle}).squadIds[0];
    // The leader keeps its id and its place in the squad but becomes a kVeteran, so the tutorial
    // no longer finds the kind of unit it looks for.
    game.server().edit(game.uid(), [&](const server::Context& ctx) {
        ctx.db.run("UPDATE units SET unit_id = ? WHERE id = ?", {kVeteran, leader});
    });
    startTutorialEnhancement(game);
    game.wait(2);
    EXPECT_FALSE(game.sees("tapNode"));
    tapUnit(game, leader);
    EXPECT_EQ(Enhancement::targetUnitId, leader);
}
