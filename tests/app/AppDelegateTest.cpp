/*
 * Checks the shape of the design area, the launch into the first screen, and the trip to the
 * background and back. The launch test replaces the title route and clears the search paths
 * beforehand, so that what it sees afterwards is the work of the launch.
 */
#include "app/AppDelegate.h"

#include "engine/core/Files.h"
#include "engine/input/Listener.h"
#include "engine/render/ShaderProgram.h"
#include "frame/AppEvents.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/Routes.h"
#include "tests/frame/ScreenTest.h"

using namespace eng;

using AppDelegateTest = ScreenTest;

TEST(AppDesignSize, IsTallOnlyAboveOneAndAHalf)
{
    // 1136 / 640 is 1.775 and gives 320 x 1.775 = 568. 960 / 640 is exactly 1.5 and stays at 480,
    // as do the squatter frame and the one without a width.
    const std::pair<Size, float> cases[] = {{{640, 1136}, 568}, {{640, 960}, 480}, {{768, 1024}, 480}, {{0, 100}, 480}};
    for (const auto& [frame, height] : cases)
        EXPECT_EQ(AppDelegate::designSizeFor(frame), Size(320, height));
}

TEST_F(AppDelegateTest, LaunchesIntoTheIntroInTheExistingViewWithDownloadsFirst)
{
    Files::setSearchPaths({});
    const View* view = director().getView();
    AppDelegate& app = startApplication();
    routes().title = [](bool playIntro, bool startAtOnce) {
        EXPECT_TRUE(playIntro && !startAtOnce);
        return sceneOf(BaseScene::create(), Screen::Start);
    };

    ASSERT_TRUE(app.applicationDidFinishLaunching());
    stage.step();
    EXPECT_EQ(director().getView(), view);
    EXPECT_TRUE(isScreenRunning(Screen::Start));
    EXPECT_EQ(NativeBridge::getNativeUserProperty("firstLaunch"), "done");

    // Written only after the launch, so the lookup has to reach it through the search paths that
    // the launch set.
    const std::string downloaded = Util::getAssetsRoot() + "/certificate/header.png";
    ASSERT_TRUE(writeFileAtomically(downloaded, "newer"));
    EXPECT_EQ(Files::find("header.png"), downloaded);
}

TEST_F(AppDelegateTest, StandsStillInTheBackgroundAndTellsTheScreens)
{
    AppDelegate& app = startApplication();
    BaseScene* screen = showScreen();
    std::vector<std::string> heard;
    // Both handlers write to one list, which lets the check below cover order and number.
    for (const char* event : {kEventComeToBackground, kEventComeToForeground})
        screen->listenTo(event, [&heard, event] { heard.push_back(event); });
    Util::setGrayScale(stage.first<Sprite>());
    // Taken while the grey program is in use. After the return `grayProgram` is null, yet the
    // sprite must still be drawn in the same colour.
    const Color3 grey = stage.pixelAt({100, 100});

    app.applicationDidEnterBackground();
    EXPECT_FALSE(director().isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_THAT(heard, testing::ElementsAre(kEventComeToBackground, kEventComeToForeground));
    EXPECT_EQ(Util::grayProgram.get(), nullptr);
    EXPECT_EQ(stage.pixelAt({100, 100}), grey);
}
