/*
 * Drives real taps, back key presses and foreground events through a stack of menu screens and
 * checks which screens remain. Most tests open one or two screens, act, wait for the slide to end
 * and then compare the stack. CautiousScreen stands for a screen that asks before it is left and
 * runs a clean-up when the player agrees.
 */
#include "frame/menu/MenuScene.h"

#include "engine/input/Listener.h"
#include "frame/AppEvents.h"
#include "frame/widgets/FluidLayer.h"
#include "tests/frame/MenuFrameTest.h"

using namespace eng;
using testing::ElementsAre;

namespace {

using MenuSceneTest = MenuFrameTest;

class CautiousScreen : public MenuScene {
public:
    bool init()
    {
        MenuScene::init();
        addBackgroundImage("bg.png");
        addTelop("A ticker line");
        addSubHeader("ROOM");
        setupLeavePopupNode("LEAVE MISSION?", "Are you sure you want to leave this Mission?");
        return true;
    }

    // Hands out the callback that the test put in onLeaving, so the test can count how often
    // leaving was confirmed.
    Callback getLeaveCleanupFunc() override { return onLeaving; }

    Callback onLeaving;
};

} // namespace

TEST_F(MenuSceneTest, TheBackButtonAndTheBackKeyEachPopOneScreen)
{
    // Weak pointers don't keep a screen alive, so the test can see that popping squad also
    // destroyed it.
    const Weak<MenuScene> units = open(Screen::Units);
    units->slideOutAndPush([] { return menuScene(Screen::Inventory); });
    stage.wait(1);
    const Weak<MenuScene> squad = open(Screen::Squad);
    stage.screenshot("menu_frame");

    stage.tap("backButton");
    stage.wait(0.5f);
    EXPECT_THAT(sceneStack(), ElementsAre(Screen::Units, Screen::Inventory));
    EXPECT_EQ(squad.get(), nullptr);

    // Two presses with no wait between them may pop just Inventory. If the second one counted too,
    // Units would be popped as well.
    stage.pressBack();
    stage.pressBack();
    stage.wait(1);
    EXPECT_THAT(sceneStack(), ElementsAre(Screen::Units));
    // Units slid out when it pushed Inventory, so it has to be back at the centre, x = 160, once
    // it is uncovered.
    EXPECT_FLOAT_EQ(units->getSubHeader()->getPositionX(), 160);
    EXPECT_TRUE(stage.sees("units"));
}

TEST_F(MenuSceneTest, TheBackKeyWaitsForPopupsAndTheTutorialAndCanBeTakenOver)
{
    open(Screen::Units);
    MenuScene* screen = open(Screen::Inventory);
    // Two screens are open, so a stack that still holds two after a second's wait means that the
    // press popped nothing.
    const auto pressBackAndExpectToStay = [&](const char* why) {
        stage.pressBack();
        stage.wait(1);
        EXPECT_EQ(sceneStack().size(), 2u) << why;
    };

    screen->showPopup("Title", "Message");
    stage.wait(1);
    pressBackAndExpectToStay("popup");
    stage.tap("OK");

    setPlayer({{"tutorial_step", 5000}});
    pressBackAndExpectToStay("tutorial");
    // The finished tutorial is restored, so that the next press is held back by the button alone.
    setPlayer({});

    screen->setActiveBackButton(false);
    pressBackAndExpectToStay("inactive button");

    int presses = 0;
    // The back button is still inactive here, yet the screen's own action runs: it takes the place
    // of the pop and doesn't depend on the button.
    screen->onHarwWareBackButtonPressed = [&] { ++presses; };
    pressBackAndExpectToStay("own action");
    EXPECT_EQ(presses, 1);
}

TEST_F(MenuSceneTest, ALoadingScreenShownOnEntryKeepsTheBackKeyBlocked)
{
    open(Screen::Units);
    // Pushes directly instead of through open, which would wait out the slide. The loading screen
    // has to appear after one frame, while the screen is still entering, so that the end of the
    // slide could wrongly free the back key.
    director().pushScene(menuScene(Screen::Inventory));
    stage.step();
    runningScreen()->showLoading(true);
    stage.wait(1);
    stage.pressBack();
    stage.wait(1);
    ASSERT_EQ(sceneStack().size(), 2u);

    runningScreen()->showLoading(false);
    stage.pressBack();
    stage.wait(1);
    EXPECT_EQ(sceneStack().size(), 1u);
}

TEST_F(MenuSceneTest, AScreenCoveredInMidSlideComesBackCentred)
{
    director().pushScene(menuScene(Screen::Units));
    // Four frames leave the slide unfinished when the next screen covers this one.
    stage.step(4);
    open(Screen::Inventory);
    director().popScene();
    stage.wait(0.5f);
    EXPECT_NEAR(stage.first<MenuScene>()->getSubHeader()->getPositionX(), 160, 0.01f);
}

TEST_F(MenuSceneTest, AsksBeforeATabOrTheShopAreaLeaves)
{
    int cleanUps = 0;
    const auto openRoom = [&] {
        auto* room = make<CautiousScreen>();
        room->onLeaving = [&] { ++cleanUps; };
        director().pushScene(sceneOf(room, Screen::QuestMultiRoom));
        stage.wait(0.5f);
    };
    open(Screen::Home);
    openRoom();

    stage.tap("footerFriend");
    stage.wait(0.5f);
    stage.screenshot("leave_popup");
    stage.tap("CANCEL");
    stage.wait(0.5f);
    EXPECT_THAT(sceneStack(), ElementsAre(Screen::Home, Screen::QuestMultiRoom));
    EXPECT_EQ(cleanUps, 0);

    stage.tap("footerFriend");
    // CANCEL kept both screens and ran no clean-up. LEAVE by a tab clears the whole stack, Home
    // included, and leaves Friend alone on it.
    stage.tap("LEAVE");
    stage.wait(0.5f);
    EXPECT_THAT(sceneStack(), ElementsAre(Screen::Friend));

    openRoom();
    stage.tap("SHOP");
    stage.tap("LEAVE");
    stage.wait(0.5f);
    // The shop area replaces just the room: Friend stays below Shop. The second confirmed leave
    // brings the clean-ups to two.
    EXPECT_THAT(sceneStack(), ElementsAre(Screen::Friend, Screen::Shop));
    EXPECT_EQ(cleanUps, 2);
}

TEST_F(MenuSceneTest, RefreshesTheHeaderAfterAReturnToTheForeground)
{
    MenuScene* screen = open(Screen::Home);
    // The disabled case has to come first. Once a refresh has drawn 777, the header would show it
    // whether or not refreshing was enabled.
    for (const bool enabled : {false, true}) {
        screen->enableHeaderRefresh(enabled);
        setPlayer({{"credit", 777}});
        Events::dispatch(kEventComeToForeground);
        stage.wait(0.55f);
        EXPECT_EQ(stage.sees("777"), enabled);
    }
}
