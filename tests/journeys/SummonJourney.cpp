/*
 * Plays the summon screens from the hub over the confirmation and the machine to the result. The
 * fixture gives each test a fresh game, and most tests enter through openHub, which signs up
 * before the hub is created. From there they tap and drag like a player, while refusals, lost
 * answers and the random seed are set on the test server beforehand. Results are checked on the
 * screen, in the sounds played and in the account as the server holds it.
 */
#include "data/shop/ShopManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "engine/core/Json.h"
#include "engine/core/KeyValueStore.h"
#include "engine/input/Input.h"
#include "engine/media/Audio.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "quest/result/PodUnit.h"
#include "shop/summon/Gacha.h"
#include "shop/summon/GachaAnimation.h"
#include "shop/summon/GachaConfirm.h"
#include "shop/summon/GachaResult.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/SummonSteps.h"
#include "units/UnitAcquireAnimation.h"
#include "units/Units.h"
#include "units/widgets/InventoryMaxPopup.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace eng;

namespace {

constexpr const char* kPrism = "lwf/premium_gacha_hard_currency.png";
constexpr const char* kKey = "lwf/basic_gacha_key.png";

class SummonJourney : public testing::Test {
protected:
    void openHub(const server::AccountSetup& setup)
    {
        game.signUp(setup);
        game.startAt(&Gacha::createScene);
    }

    // Read from the server's own data and not from unitManager, so a unit counts only once the
    // server has stored it.
    server::Json unitsOnServer() { return game.server().playerData(game.uid())["unit"]["user_unit"]; }
    // Sounds are compared by file name, so two Sfx values that share a file would be counted
    // together.
    int timesPlayed(Sfx sound) { return static_cast<int>(std::ranges::count(game.soundsPlayed(), getSfxFile(sound))); }

    Journey game;
};

TEST_F(SummonJourney, ThePrismIsDraggedInAndItsUnitPresented)
{
    // Five prisms pay for exactly one single summon, which is why the wallet must read 0 at the
    // end.
    openHub({.prism = 5});
    const auto unitsBefore = unitsOnServer().size();
    game.screenshot("summon-hub");
    game.tap("singleSummon");
    game.waitFor("summonButton");
    game.wait(2);
    game.screenshot("summon-confirm");
    game.tap("summonButton");

    Node* prism = game.waitFor(kPrism);
    game.wait(1.9f);
    game.screenshot("summon-machine");
    // Taken only after the wait, because the checks below measure the prism's movement from this
    // point.
    const Vec2 start = prism->getWorldBoundingBox().centre();
    // The finger moves 30 sideways and 60 up, but the prism may follow only upwards: its y grows
    // by 60 and its x stays as it was. The summon sound must not have played yet.
    game.drag(start, start + Vec2(30, 60));
    EXPECT_NEAR(prism->getWorldBoundingBox().midY(), start.y + 60, 1) << "let go half way, it stays there";
    EXPECT_FLOAT_EQ(prism->getWorldBoundingBox().midX(), start.x);
    EXPECT_EQ(timesPlayed(Sfx::GachaPremium), 0);

    slideIntoMachine(game);
    game.wait(1.3f);
    game.screenshot("summon-charging");
    game.wait(1.1f);
    game.screenshot("summon-pod");
    EXPECT_EQ(timesPlayed(Sfx::GachaPremium), 1);

    game.waitFor<UnitAcquireAnimation>();
    tapThroughNewUnits(game);
    game.wait(0.5f);
    game.screenshot("summon-result");
    EXPECT_EQ(game.all<PodUnit>().size(), 1u);
    EXPECT_EQ(game.serverUser()["wallet_point"], 0);
    EXPECT_EQ(unitsOnServer().size(), unitsBefore + 1);

    game.tap(Util::LS("OK"));
    game.waitFor("0/5");
    // Depth 1 means that the confirmation, the machine and the result have all left the stack.
    EXPECT_EQ(director().getStackDepth(), 1);
}

TEST_F(SummonJourney, ATenPullIsSkippedAndListsNewUnitsFirst)
{
    // With eight units already owned, a pull of ten can hold both new and known units, which the
    // order check needs.
    const std::vector<int> owned{5, 16, 27, 38, 49, 8, 19, 30};
    server::AccountSetup setup{.prism = 45};
    for (const int unitId : owned)
        setup.units.push_back({unitId});
    openHub(setup);
    // Fixes the draw. With another seed the pull could be all new or all known, and the checks on
    // the first and last pod would fail.
    game.server().seedRandom(3);
    game.tap("multiSummon");
    game.tap("summonButton");
    const Vec2 prismPlace = slideIntoMachine(game);
    game.wait(0.5f);
    game.tap(prismPlace);
    EXPECT_TRUE(game.first<UnitAcquireAnimation>()) << "the tap skips the machine";
    EXPECT_EQ(director().getStackDepth(), 5) << "home, hub, confirmation, one result and the presentation";
    tapThroughNewUnits(game);
    game.screenshot("summon-result-opening");

    const auto pods = game.all<PodUnit>();
    ASSERT_EQ(pods.size(), 10u);
    std::vector<std::pair<bool, int>> order;
    std::set<int> known(owned.begin(), owned.end());
    for (const PodUnit* pod : pods) {
        const int unitId = pod->getUnitId();
        // The insertion succeeds only for a unit that is neither owned nor in an earlier pod, so
        // the second copy of a new unit counts as known.
        order.emplace_back(known.insert(unitId).second, unitManager().getUnitInfoByUnitId(unitId).rarity);
    }
    // A new unit in front and a known one at the back make sure that the sort check below has both
    // kinds to compare.
    EXPECT_TRUE(order.front().first);
    EXPECT_FALSE(order.back().first);
    // Pairs compare by newness first and rarity second, both falling: (new, 4), (new, 2), (known,
    // 5) is in order, although the known unit is the rarest. Equal pairs may follow each other.
    EXPECT_TRUE(std::ranges::is_sorted(order, std::greater()));

    game.waitUntil("the last pod", [&] { return pods.back()->isAnimationComplete(); });
    game.wait(0.5f);
    game.screenshot("summon-result-ten");
    EXPECT_EQ(game.serverUser()["wallet_point"], 0);
}

TEST_F(SummonJourney, PointsBuyAsManyPodsAsTheyPayForAndKnownUnitsOpenOneByOne)
{
    // A pod costs 200 points, so 1700 points buy 8 pods for 1600 and leave 100. The raised unit
    // limit keeps the inventory from stopping the summon.
    server::AccountSetup setup{.summonPoints = 1700, .maxUnit = 100};
    // These units are owned beforehand so that the pods hold known ones. A draw from outside this
    // list would bring up a new unit's presentation, which this test does not tap away.
    for (const int unitId :
         {5, 16, 27, 38, 49, 3, 14, 25, 36, 47, 92, 93, 96, 97, 98, 1, 12, 23, 34, 45, 2, 13, 24, 35})
        setup.units.push_back({unitId});
    openHub(setup);
    game.tap("pointSummon");
    game.waitFor("1700/1600");
    game.wait(0.5f);
    game.screenshot("summon-confirm-points");

    // Only the next request is refused, so the second tap on the button goes through. The refused
    // one must not cost anything, or the final balance would not be 100.
    game.server().refuseNext("shop/summon", "The gate is cooling down.");
    game.tap("summonButton");
    game.waitFor("The gate is cooling down.");
    game.tap("okBtn");
    game.wait(0.5f);
    game.tap("summonButton");
    // A summon paid with points puts a key into the machine where the others have the prism.
    game.waitFor(kKey);
    game.screenshot("summon-machine-basic");
    slideIntoMachine(game);
    game.wait(2.2f);
    game.screenshot("summon-pods");

    game.waitFor<GachaResult>();
    game.waitUntil("the last pod", [&] { return game.all<PodUnit>().back()->isAnimationComplete(); });
    // One sound of each kind for each of the 8 pods.
    EXPECT_EQ(timesPlayed(Sfx::CrateAppear), 8);
    EXPECT_EQ(timesPlayed(Sfx::PodOpen), 8);
    EXPECT_EQ(game.serverUser()["gacha_point"], 100);
}

TEST_F(SummonJourney, TheSlideSoundEndsWithACancelledTouchOrWithTheScreen)
{
    openHub({.prism = 5});
    game.tap("singleSummon");
    game.tap("summonButton");
    const Vec2 prism = game.waitFor(kPrism)->getWorldBoundingBox().centre();
    game.wait(0.5f);

    game.press(prism);
    EXPECT_EQ(Audio::loopingEffectCount(), 1);
    // No release follows the press, so the cancellation alone has to end the looping sound.
    Input::touchCancelled();
    EXPECT_EQ(Audio::loopingEffectCount(), 0);

    // This press stays held while the hub replaces the machine, so leaving the screen has to stop
    // the loop without any touch event.
    game.press(prism);
    EXPECT_EQ(Audio::loopingEffectCount(), 1);
    game.show(Gacha::createScene());
    EXPECT_EQ(Audio::loopingEffectCount(), 0);
}

TEST_F(SummonJourney, AFreeSummonHasDatesButNoCountBadge)
{
    game.startAt([] {
        // Loaded right before the scene is created, so that the hub is built from this single
        // item. Its price of 0 must not appear as a count, while its two dates are shown as month
        // and day.
        shopManager().loadMaster(parseJson(R"({"gacha_item": {"9": [{"id": 901, "wid": 9, "pull_count": 1, "price": 0,
            "price_type_int": 2, "published": "2025-01-10 00:00:00", "expired": "2025-01-20 00:00:00"}]}})")
                                     .value());
        return Gacha::createScene();
    });
    EXPECT_TRUE(game.sees("01/10 - 01/20"));
    EXPECT_FALSE(game.sees("0"));
    game.tap("singleSummon");
    game.waitFor("INVALID POD POOL");
}

TEST_F(SummonJourney, AFullInventoryStopsOnlyPointSummons)
{
    // A new account already owns four units, so a limit of 4 leaves no room for another.
    openHub({.prism = 5, .summonPoints = 200, .maxUnit = 4});
    game.tap("pointSummon");
    EXPECT_TRUE(game.first<InventoryMaxPopup>()->isOpen());
    game.wait(0.5f);
    // A tap near the screen's edge, away from the popup, has to close it; otherwise the prism
    // summon below could not be reached.
    game.tap(Vec2(5, 100));
    game.wait(0.5f);
    game.tap("singleSummon");
    game.waitFor<GachaConfirm>();
    game.tap(Util::LS("CANCEL"));
    game.waitFor<Gacha>();
}

TEST_F(SummonJourney, TheBackButtonShowsForOneVisit)
{
    // One point short of the 200 that a pod costs, so the button must be disabled.
    game.signUp({.summonPoints = 199});
    game.startAt([] {
        // The flag is set once, before the first visit. That visit uses it up, so the hub reached
        // through the footer has no back button.
        KeyValueStore::instance().setBool(ShopManager::ENABLE_BACK_BUTTON_GACHA, true);
        return Gacha::createScene();
    });
    EXPECT_FALSE(dynamic_cast<Button*>(game.find("pointSummon"))->isTouchEnabled());
    game.tap("backButton");
    game.waitUntilGone("pointSummon");
    game.wait(0.5f);
    game.tap("footerGacha");
    game.waitFor("pointSummon");
    EXPECT_FALSE(game.sees("backButton"));
}

TEST_F(SummonJourney, TheTutorialOffersARefusedSummonAgainAndThenLeadsToTheUnits)
{
    openHub({.tutorialStep = server::TutorialStep::Morph});
    game.screenshot("summon-tutorial");
    // During the tutorial the point summon is blocked, and only the single summon may open the
    // confirmation.
    game.tap("pointSummon");
    EXPECT_FALSE(game.first<GachaConfirm>());
    game.tap("singleSummon");
    game.waitFor("summonButton");
    game.wait(1.5f);
    game.screenshot("summon-tutorial-confirm");

    game.server().refuseNext("shop/summon", "Not now.");
    game.tap("summonButton");
    game.tap("okBtn");
    // Nothing waits for the error dialog to close, so the tap is repeated until the machine is
    // there.
    game.tapUntil("summonButton", [&] { return game.first<GachaAnimation>() != nullptr; });
    slideIntoMachine(game);
    tapThroughNewUnits(game);
    game.waitFor<Units>();
}

TEST_F(SummonJourney, TheTutorialsHubTakesNoTapBeforeItsBlockerShows)
{
    openHub({.tutorialStep = server::TutorialStep::Morph});
    // Measured on a first hub that has settled, because the second one is pressed shortly after it
    // is shown.
    const Vec2 tenPods = game.waitFor("multiSummon")->getWorldBoundingBox().centre();
    game.show(Gacha::createScene());
    game.wait(0.3f);
    game.press(tenPods);
    game.wait(0.2f);
    game.release();
    // Leaves time for a dialog to open, in case the early press was taken after all.
    game.wait(1.5f);
    EXPECT_FALSE(game.sees(Util::LS("GET PRISMS"))) << "its buttons would lie under the blocker";
    game.tap("singleSummon");
    game.waitFor<GachaConfirm>();
}

TEST_F(SummonJourney, AfterTheTutorialsSummonTheHubLeadsOnlyToTheUnits)
{
    openHub({.tutorialStep = server::TutorialStep::Summon});
    game.screenshot("summon-tutorial-units");
    game.tap("pointSummon");
    EXPECT_FALSE(game.first<GachaConfirm>());
    game.tap("footerUnits");
    game.waitFor<Units>();
}

TEST_F(SummonJourney, TheTutorialMovesOnWhenOnlyTheAnswerWasLost)
{
    openHub({.tutorialStep = server::TutorialStep::Morph});
    const auto unitsBefore = unitsOnServer().size();
    game.tap("singleSummon");
    // The server carries out the summon and only its answer is lost. The client must therefore
    // find the new unit and move on; exactly one unit more shows that the summon was not repeated.
    game.server().dropNext("shop/summon");
    game.tapUntil("summonButton", [&] { return game.sees("okBtn"); });
    game.tap("okBtn");

    game.waitFor<Units>();
    EXPECT_TRUE(tutorialManager().isNextStep(ForcedTutorialId::Squad));
    EXPECT_EQ(unitManager().getUserUnits().size(), unitsBefore + 1);
}

} // namespace
