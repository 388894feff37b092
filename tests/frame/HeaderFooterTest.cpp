/*
 * Checks the bars around the menu screens: the header's balances, energy countdown and shop
 * buttons, and the footer's tabs and badges. Tests set the player's data first and then open a
 * screen, since the bars are built from it. They then look at the visible texts or at the stack of
 * scenes left by a tap.
 */
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"

#include "data/purchase/PurchaseManager.h"
#include "data/shop/ShopManager.h"
#include "data/social/FriendManager.h"
#include "frame/widgets/Bar.h"
#include "platform/SimulatedStore.h"
#include "tests/frame/MenuFrameTest.h"

using namespace eng;
using platform::simulatedStore;
using testing::ElementsAre;

namespace {

class HeaderTest : public MenuFrameTest {
protected:
    HeaderTest()
    {
        // The product is loaded before purchasing is set up, for the test whose shop buttons ask
        // the simulated store.
        purchaseManager().loadMaster(
            json(R"({"apps_store_product": [{"id": 1, "product_id": "small", "store": "google", "status_int": 1}]})"));
        purchaseManager().setupInAppPurchaseProtocal();
    }
};

using FooterTest = MenuFrameTest;

} // namespace

TEST_F(HeaderTest, CapsBalancesAndMarksSurplusEnergy)
{
    setPlayer({{"name", "Commander Nova"},
               {"wallet_point", 12000},
               {"credit", 123456789},
               {"stamina", 135},
               {"stamina_max", 120},
               {"level", 13},
               {"exp", 2300}});
    open(Screen::Home);
    stage.screenshot("header_full");

    // Balances stop at the largest number shown: 12000 becomes 9999, and 123456789 becomes
    // 99999999. Energy is not cut off, so 135 of 120 stays and turns green.
    for (const char* text : {"9999", "99999999", "/120", "XP 800/800"})
        EXPECT_TRUE(stage.sees(text)) << text;
    EXPECT_EQ(stage.find("135")->getColor(), Colors::Green);
    // The pattern matches a countdown, which has nothing to count once the energy is full.
    EXPECT_FALSE(stage.sees("*:*"));
}

TEST_F(HeaderTest, EnergyTicksUpUntilItIsFull)
{
    setPlayer({{"stamina", 18}});
    open(Screen::Home);
    EXPECT_TRUE(stage.sees("XP 320/800"));
    // A point takes 180 seconds. After 178 the energy is still 18; after 182 it is 19, with about
    // 2:58 left for the next; after 363 it is 20, which is full, and the countdown goes.
    stage.wait(178);
    EXPECT_TRUE(stage.sees("18"));
    stage.wait(4);
    EXPECT_TRUE(stage.sees("19"));
    EXPECT_TRUE(stage.sees("2:5*"));
    stage.wait(181);
    EXPECT_TRUE(stage.sees("20"));
    EXPECT_FALSE(stage.sees("*:*"));
}

TEST_F(HeaderTest, AMaximumOfZeroLeavesItsBarEmpty)
{
    // Covers both bars: the energy bar by its maximum, the experience bar by the level. Dividing
    // by zero would not give a usable fill.
    setPlayer({{"stamina_max", 0}, {"level", 50}});
    open(Screen::Home);
    ASSERT_EQ(stage.all<Bar>().size(), 2u);
    for (const Bar* bar : stage.all<Bar>())
        EXPECT_EQ(bar->getValue(), 0);
}

TEST_F(HeaderTest, OpensTheShopUnlessTheStoreFailsToAnswer)
{
    open(Screen::Home);
    simulatedStore().setProductsResult(platform::ProductsResult::TimedOut);
    stage.tap("SHOP");
    stage.waitFor("SERVER ERROR");
    stage.tap("OK");
    stage.wait(1);
    // A store that times out leaves the player where they were.
    EXPECT_THAT(sceneStack(), ElementsAre(Screen::Home));

    simulatedStore().setProductsResult(platform::ProductsResult::Success);
    // The balance is a way into the shop too. The shop takes the place of the running screen, so
    // Home is no longer on the stack.
    stage.tap("12400");
    stage.wait(1);
    EXPECT_THAT(sceneStack(), ElementsAre(Screen::Shop));

    open(Screen::Inventory);
    simulatedStore().setBillingSupported(false);
    stage.tap("SHOP");
    stage.waitFor(Util::LS("IAP NOT SUPPORTED"));
    stage.tap("OK");
    // Without billing the player is only told so, and the shop opens after the OK. It replaces the
    // inventory, which lay above the first shop.
    EXPECT_THAT(sceneStack(), ElementsAre(Screen::Shop, Screen::Shop));
}

TEST_F(FooterTest, EachTabLeavesItsHubAloneOnTheStack)
{
    const std::pair<const char*, Screen> tabs[] = {{"footerUnits", Screen::Units},
                                                   {"footerGacha", Screen::Gacha},
                                                   {"footerFriend", Screen::Friend},
                                                   {"footerMenu", Screen::Menu},
                                                   {"footerHome", Screen::Home}};
    open(Screen::Home);
    for (const auto& [tab, hub] : tabs) {
        open(Screen::Inventory);
        stage.tap(tab);
        EXPECT_THAT(sceneStack(), ElementsAre(hub));

        // Holding a reference keeps the old scene's address from being reused, so equal pointers
        // prove that a tap on the current tab opened nothing new.
        const Ref<BaseScene> shown = runningScreen();
        stage.tap(tab);
        EXPECT_EQ(runningScreen(), shown.get());
        stage.screenshot(tab);
    }
}

TEST_F(FooterTest, RaisesTheTabOfTheScreensArea)
{
    const std::pair<Screen, Screen> cases[] = {
        {Screen::QuestEventSelect, Screen::Home}, {Screen::Shop, Screen::Home},
        {Screen::MorphResult, Screen::Units},     {Screen::GachaResult, Screen::Gacha},
        {Screen::FriendList, Screen::Friend},     {Screen::Help, Screen::Menu},
        {Screen::UnitDetail, Screen::Unknown},    {Screen::Purchase, Screen::Unknown}};
    for (const auto& [screen, raised] : cases) {
        const Footer* footer = open(screen)->getFooter();
        for (Screen tab : {Screen::Home, Screen::Units, Screen::Gacha, Screen::Friend, Screen::Menu})
            EXPECT_EQ(footer->getTab(tab)->getPositionY() > 0, tab == raised) << toTag(screen);
    }
}

TEST_F(FooterTest, BadgesCountSummonsAlwaysAndRequestsAfterTheTutorial)
{
    shopManager().loadMaster(json(
        R"({"gacha_item": {"1": [{"id": 1, "price_type_int": 1, "price": 100, "pull_count": 1, "published": "2000"}]}})"));
    friendManager().loadUserMasterData(json(R"({"request": [{"uid": 1}, {"uid": 2}]})"));

    setPlayer({{"gacha_point", 3750}, {"tutorial_step", 5000}});
    open(Screen::Home);
    // 3750 points at 100 a summon make 37. The two friend requests stay hidden at this tutorial
    // step.
    EXPECT_TRUE(stage.sees("37"));
    EXPECT_FALSE(stage.sees("2"));

    setPlayer({{"gacha_point", 3750}});
    Footer* footer = open(Screen::Home)->getFooter();
    stage.screenshot("footer_badges");
    EXPECT_TRUE(stage.sees("2"));

    setPlayer({{"gacha_point", 99}});
    // The footer is already open, so it has to be told to count again. 99 points do not pay for a
    // summon, so that badge goes and only the one for the requests is left.
    footer->refreshCallOut(Screen::Gacha);
    footer->refreshCallOut(Screen::Friend);
    EXPECT_EQ(stage.findAll("callOut").size(), 1u);
}
