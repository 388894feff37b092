// The unit lists, a unit's card and the sale of units.
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/TouchNode.h"
#include "shop/Shop.h"
#include "shop/summon/Gacha.h"
#include "shop/summon/GachaResult.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/SummonSteps.h"
#include "tests/support/game/UnitSteps.h"
#include "units/Units.h"
#include "units/detail/UnitDescriptionLayer.h"
#include "units/detail/UnitDetail.h"
#include "units/enhance/Enhancement.h"
#include "units/list/Collection.h"
#include "units/list/Disposal.h"
#include "units/list/UnitsListLayer.h"
#include "units/widgets/UnitUtil.h"

#include <gmock/gmock.h>

using namespace eng;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

constexpr int kWaterLegend = 22;
constexpr int kShadowRare = 47;
constexpr int kShadowEpic = 51;
constexpr int kLightCommon = 34;
// Every player starts with these two.
constexpr int kShadowStarter = 46;
constexpr int kLightStarter = 93;
// The collector's shadow and light units together with the two starters, by falling rarity. Units
// 22, 4 and 28 are missing because they have other elements.
constexpr int kLightAndShadowByRarity[] = {kShadowEpic, 39, kShadowRare, kShadowStarter, kLightStarter, kLightCommon};

server::AccountSetup collector()
{
    // Tests pick units by their place in this list: unitIds[0] is the shadow rare, [1] the shadow
    // epic, [2] the light common and [3] the water legend. New units belong at the end.
    return {.units = {{kShadowRare, 12}, {kShadowEpic, 99}, {kLightCommon}, {kWaterLegend, 30}, {4, 8}, {28}, {39}}};
}

void tapElement(Journey& game, Element element)
{
    game.tap(UnitUtil::getElementFilterIconNameById(element, false));
}

// Applies a sort key, and a filter if elements are given. Without elements no filter icon is
// touched, so an earlier filter stays in force.
void sortBy(Journey& game, const std::string& key, std::initializer_list<Element> elements = {})
{
    game.tap("sortButton");
    for (const Element element : elements)
        tapElement(game, element);
    game.tap(Util::LS(key));
    game.screenshot("units-sort-options");
    game.tap(Util::LS("SORT"));
    game.wait(0.6f);
}

// Needs an open card of an unlocked unit, since it looks for the icon of the open lock. The wait
// at the end gives the message time to go before the next tap.
void lockOnCard(Journey& game)
{
    game.tap("icon_lock_disabled.png");
    game.waitFor(Util::LS("UNIT IS LOCKED"));
    game.wait(1);
}

void leaveCard(Journey& game)
{
    // Repeated until the card is gone, since a single tap could fall into a moment when the button
    // takes none.
    game.tapUntil("backButton", [&] { return !game.first<UnitDetail>(); });
    game.wait(0.5f);
}

// The price hangs on the kind of unit alone, so a unit's level plays no part in the expected
// totals.
int priceOf(int unitId)
{
    return unitManager().getUnitInfoByUnitId(unitId).sellPrice;
}

} // namespace

TEST(UnitList, FilterSortAndLockOutlastARestartAndTheLockedUnitIsNotForSale)
{
    Installation installation;
    ASSERT_TRUE(installation.run([&](Journey& game) {
        const int epic = game.signUp(collector()).unitIds[1];
        // The id is given out at sign-up in this run and needed in the next one, so the
        // installation carries it over as text.
        installation.remember("epic", std::to_string(epic));
        game.startAt(&Units::createScene);
        game.screenshot("units-hub");
        openUnitScreen(game, "INVENTORY");
        game.screenshot("units-inventory");

        sortBy(game, "RARITY", {Element::Shadow, Element::Light});
        EXPECT_THAT(listedUnitIds(game), ElementsAreArray(kLightAndShadowByRarity));
        tapUnit(game, epic);
        lockOnCard(game);
        game.screenshot("units-detail");
        leaveCard(game);
        EXPECT_TRUE(game.sees("icon_lock_enabled.png"));
        EXPECT_FALSE(game.sees("common/unit/badge_new.png"));
    }));

    installation.run([&](Journey& game) {
        const int epic = std::stoi(installation.recall("epic"));
        game.startAt(&Inventory::createScene);
        // Nothing has been sorted in this run, so the order can only come from what the first run
        // stored.
        EXPECT_THAT(listedUnitIds(game), ElementsAreArray(kLightAndShadowByRarity));
        EXPECT_TRUE(game.sees(Util::LS("RARITY")));

        openUnitScreen(game, "DISPOSAL");
        EXPECT_EQ(std::ssize(listedUnitIds(game)), unitManager().getUserUnitsCount()) << "each list has its own filter";
        // The locked unit is darkened, and a tap on it opens its card and does not select it, so
        // the total price stays 0.
        EXPECT_TRUE(cellOf(game, epic).icon->isDark());
        tapUnit(game, epic);
        game.waitFor<UnitDetail>();
        leaveCard(game);
        EXPECT_EQ(game.first<Disposal>()->getTotalPrice(), 0);
    });
}

TEST(UnitList, GroupsStartOnRowsOfTheirOwnAndScrollingOpensNothing)
{
    Journey game;
    game.signUp(collector());
    game.startAt(&Inventory::createScene);
    sortBy(game, "GROUP");
    game.screenshot("units-inventory-groups");

    const auto groupOf = [](const auto& cell) { return unitManager().getUnitInfoByUnitId(cell.unit.unitId).group; };
    const auto cells = game.first<Inventory>()->cells();
    for (std::size_t i = 1; i < cells.size(); ++i) {
        const Vec2 step = cells[i].node->getPosition() - cells[i - 1].node->getPosition();
        // Neighbours of the same group share a row, so their y differs by 0; the first unit of
        // another group lies one row, 78.75, lower. This holds only while no group fills more than
        // one row, so the collector's units must stay few per group.
        EXPECT_EQ(step.y, groupOf(cells[i]) == groupOf(cells[i - 1]) ? 0 : -78.75f) << i;
    }

    const Vec2 start = cells[0].node->getWorldBoundingBox().centre();
    // Starts on a unit on purpose: the drag must move the list and not count as a tap that opens
    // the card.
    game.drag(start, start + Vec2(0, 20), 1);
    game.wait(1);
    // Asserted, because the cells above point into this list and must not be used once it is gone.
    ASSERT_TRUE(game.first<Inventory>());
    EXPECT_GT(cells[0].node->getWorldBoundingBox().midY(), start.y);
}

TEST(UnitList, TheListTakesNoTapWhileItMakesWayForACard)
{
    Journey game;
    const int unit = game.signUp(collector()).unitIds[0];
    game.startAt(&Collection::createScene);
    game.screenshot("units-collection");
    // Both targets are looked up before the first press. The unit's tap starts the change to its
    // card, and the sort button is pressed straight after it, with no wait, while the list is
    // still leaving.
    for (const Node* target : {static_cast<Node*>(cellOf(game, unit).node), game.find("sortButton")}) {
        game.press(target->getWorldBoundingBox().centre());
        game.release();
    }
    game.waitFor<UnitDetail>();
    game.pressBack();
    game.wait(1);
    EXPECT_TRUE(game.first<Collection>());
    // Checked after coming back, where sort options opened by the second press would show.
    EXPECT_FALSE(game.sees(Util::LS("SORT OPTIONS")));
}

TEST(UnitList, ARefusedLockChangesNothing)
{
    Journey game;
    const int unit = game.signUp(collector()).unitIds[3];
    game.startAt([&] { return UnitDetail::createSceneWithUserUnitId(unit); });
    game.screenshot("units-detail-legend");
    game.server().refuseNext("unit/update_lock", "Not now.");
    game.tap("icon_lock_disabled.png");
    game.waitFor("Not now.");
    game.tap("okBtn");
    game.wait(1);
    // Both the icon and the client's own data must stay unlocked after the refusal.
    EXPECT_TRUE(game.sees("icon_lock_disabled.png"));
    EXPECT_FALSE(unitManager().getUserUnitById(unit).isLocked);
}

TEST(UnitList, ACardIsShownForEveryUnitAndForOneThatIsGone)
{
    Journey game;
    // An id that no owned unit has; the card must still open, with its fixed labels but without a
    // number of turns.
    game.startAt([] { return UnitDetail::createSceneWithUserUnitId(987654); });
    EXPECT_TRUE(game.sees(Util::LS("Super Power")));
    EXPECT_FALSE(game.sees("*" + Util::LS("Turns")));

    // Every unit's description stays clear of the card's heading, on the shorter screen too.
    for (const UnitInfo& info : unitManager().getUnitInfos())
        EXPECT_LT(heightOf(UnitDescriptionLayer::createWithUnitId(info.id, false, true)), 300) << info.name;
}

TEST(Disposal, SellsTheWholeSelectionEvenWhereTheFilterHidesIt)
{
    Journey game;
    const std::vector<int> ids = game.signUp(collector()).unitIds;
    game.startAt(&Disposal::createScene);
    const int credits = userManager().getUserData().credit;
    const int owned = unitManager().getUserUnitsCount();

    // A second tap takes a unit out again: the legend goes in first and out last, which leaves the
    // epic, the rare and the common one, hence three badges.
    for (const int id : {ids[3], ids[1], ids[0], ids[2], ids[3]})
        tapUnit(game, id);
    game.screenshot("units-disposal");
    // Leaves out the epic, which is locked before the sale. Until then the screen shows this sum
    // plus the epic's price.
    const int total = priceOf(kShadowRare) + priceOf(kLightCommon);
    EXPECT_TRUE(game.sees(Util::getStringWithComma(total + priceOf(kShadowEpic))));
    EXPECT_EQ(game.findAll("common/unit/badge_counters.png").size(), 3u);

    // Locked meanwhile, it leaves the selection.
    game.hold(cellOf(game, ids[1]).node);
    lockOnCard(game);
    leaveCard(game);
    // The filter hides the selected light unit, but it must still be sold: the confirmation speaks
    // of 2 units, the shadow rare and the light common.
    sortBy(game, "ATTACK", {Element::Shadow});
    game.tap(Util::LS("OK"));
    game.waitFor(localized("sell_confirmation_text", {{"%count%", 2}}));
    game.wait(0.5f);
    game.screenshot("units-sell-confirmation");
    game.tap("okBtn");
    game.wait(1);

    EXPECT_EQ(game.serverUser()["credit"], credits + total);
    EXPECT_EQ(unitManager().getUserUnitsCount(), owned - 2);
    // The filter is still on, so only the shadow units are listed: the locked epic and the
    // starter.
    EXPECT_THAT(listedUnitIds(game), ElementsAre(kShadowEpic, kShadowStarter));
}

TEST(Disposal, KeepsTheSelectionOnlyWhenTheServerDidNotAnswer)
{
    Journey game;
    const int unit = game.signUp(collector()).unitIds[0];
    game.startAt(&Disposal::createScene);

    // The answer is lost, so the client cannot know the outcome and keeps the selection with its
    // price.
    game.server().dropNext("unit/sell");
    sellUnits(game, {unit});
    game.tap("okBtn");
    game.wait(1);
    EXPECT_EQ(game.first<Disposal>()->getTotalPrice(), priceOf(kShadowRare));

    game.server().refuseNext("unit/sell", "No sale.");
    // The list is empty because the unit is still selected; tapping it again would take it out. A
    // clear refusal then empties the selection.
    sellUnits(game, {});
    game.waitFor("No sale.");
    game.tap("okBtn");
    EXPECT_EQ(game.first<Disposal>()->getTotalPrice(), 0);
    EXPECT_FALSE(cellOf(game, unit).icon->isDark());
}

TEST(InventoryFull, StopsAPointSummonUntilUnitsAreSold)
{
    Journey game;
    // Three units on top of the four that every account starts with make 7, against a limit of 5.
    const std::vector<int> ids = game.signUp({.units = {{1}, {12}, {23}}, .summonPoints = 200, .maxUnit = 5}).unitIds;
    game.startAt(&Gacha::createScene);

    // One message for each pass: 7 units are 2 over the limit, 6 are 1 over, and 5 are 0 over but
    // still leave no room for a summon.
    const std::string messages[] = {localized("Inventory exceeded message", {{"%num%", 2}}),
                                    localized("Inventory exceeded message by 1"),
                                    localized("Inventory exceeded message by 0")};
    for (std::size_t sold = 0; sold < ids.size(); ++sold) {
        game.tap("pointSummon");
        game.waitFor(messages[sold]);
        game.wait(0.5f);
        game.screenshot("units-inventory-full");
        game.tap(Util::LS("SELL"));
        game.wait(0.6f);
        if (sold == 0)
            game.screenshot("units-over-capacity");
        sellUnits(game, {ids[sold]});
        game.tap("backButton");
        game.waitFor<Gacha>();
        game.wait(1);
    }
    // None of the three stopped attempts may have cost points.
    EXPECT_EQ(game.serverUser()["gacha_point"], 200);

    game.tap("pointSummon");
    game.tap("summonButton");
    slideIntoMachine(game);
    tapThroughNewUnits(game);
    game.waitFor<GachaResult>();
    // Selling three of 7 units left 4, and the summon adds one.
    EXPECT_EQ(unitManager().getUserUnitsCount(), 5);
    EXPECT_EQ(game.serverUser()["gacha_point"], 0);
}

TEST(InventoryFull, AlsoLeadsToTheEnhancementAndToTheShop)
{
    Journey game;
    // The four starting units fill this limit exactly.
    game.signUp({.summonPoints = 200, .maxUnit = 4});
    game.startAt(&Gacha::createScene);
    game.tap("pointSummon");
    game.tap(Util::LS("ENHANCE"));
    game.waitFor<Enhancement>();
    game.tapUntil("backButton", [&] { return game.first<Gacha>() != nullptr; });
    game.wait(1);
    game.tap("pointSummon");
    game.tap(Util::LS("EXPAND"));
    game.waitFor<Shop>();
}

TEST(UnitTutorial, TheCardIsLeftByItsBackButtonAlone)
{
    Journey game;
    game.signUp({.tutorialStep = server::TutorialStep::Morph});
    game.startAt([] { return UnitDetail::createSceneWithUnitId(111); });
    // A tap on the card itself must not close it; the marker seen next shows that the card is
    // still open.
    game.tap(visibleSize().centre());
    ASSERT_TRUE(game.sees("tapNode"));
    EXPECT_TRUE(game.sees("icon_star_empty.png"));
    game.screenshot("tutorial-unit-card");
    leaveCard(game);
}

namespace {

// Signs up with the given step completed and checks which row of the hub the marker points at.
void expectTheHubToPointAt(server::TutorialStep completed, const std::string& rowKey)
{
    Journey game;
    game.signUp({.tutorialStep = completed});
    game.startAt(&Units::createScene);
    // Squads are not the row asked for in either test, so this tap must not lead away from the
    // hub.
    game.tap(Util::LS("SQUADS"));
    ASSERT_TRUE(game.first<Units>() && game.sees("tapNode"));
    const Vec2 row = game.find(Util::LS(rowKey))->getWorldBoundingBox().centre();
    // The marker may lie a little off the row's centre, but within 30 it cannot be meant for a
    // distant row.
    EXPECT_LT(game.find("tapNode")->getWorldPosition().distance(row), 30);
}

} // namespace

TEST(UnitTutorial, TheHubPointsAtTheEnhancement)
{
    expectTheHubToPointAt(server::TutorialStep::FirstBattle, "ENHANCEMENT");
}

TEST(UnitTutorial, TheHubPointsAtTheMorph)
{
    expectTheHubToPointAt(server::TutorialStep::Enhancement, "MORPH");
}
