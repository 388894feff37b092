/*
 * Puts small widgets on an empty scene, lets time pass and reads what a player would see: texts,
 * positions and pixels. The checks lean on the edges, such as zero, negative times, a cut-short
 * animation and removal. Data that a widget reads, such as the user's level or an effect file, has
 * to be in place before the widget is created.
 */
#include "data/user/UserManager.h"
#include "frame/menu/TextBubble.h"
#include "frame/widgets/CountDownTimer.h"
#include "frame/widgets/EventCallout.h"
#include "frame/widgets/LabelWindow.h"
#include "frame/widgets/NumberCounter.h"
#include "frame/widgets/ParticleSystemSprite.h"
#include "frame/widgets/Telop.h"
#include "tests/frame/widgets/WidgetTest.h"

using namespace eng;

namespace {

using SmallWidgetsTest = WidgetTest;

TEST_F(SmallWidgetsTest, TimesReadInBothFormats)
{
    const auto* units = CountDownTimer::create(1, 10, Colors::White, {}, TimeFormat::Units);
    const auto* clock = CountDownTimer::create(1, 10, Colors::White, {}, TimeFormat::Clock);
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second. The units keep the two largest
    // parts, while the clock turns the day into 24 more hours. Below an hour the clock drops its
    // hours, yet zero and negative times fill all three fields.
    const std::tuple<int, const char*, const char*> cases[] = {{90061, "1d 01h", "25:01:01"},
                                                               {3600, "1h 00m", "1:00:00"},
                                                               {3599, "59m 59s", "59:59"},
                                                               {0, "0m 00s", "00:00:00"},
                                                               {-1, "0m 00s", "00:00:00"}};
    for (const auto& [seconds, inUnits, onClock] : cases) {
        EXPECT_EQ(units->getTimeStr(seconds), inUnits);
        EXPECT_EQ(clock->getTimeStr(seconds), onClock);
    }
}

TEST_F(SmallWidgetsTest, ATimerHidesAtZeroAndCanBeRestartedFromItsHandler)
{
    int zeros = 0;
    auto* timer = put(CountDownTimer::create(0, 10, Colors::White, {}, TimeFormat::Clock));
    // The first zero restarts the timer with 3 seconds from inside its own handler. The second
    // sets 0, which must hide the timer without calling the handler again.
    timer->setOnCountDownZero([&] { timer->setCountDownTime(++zeros == 1 ? 3 : 0); });
    EXPECT_FALSE(timer->isVisible());

    timer->setCountDownTime(2);
    // The 2 seconds have run out by now and the restarted 3 are being counted, hence 0:02.
    stage.wait(3.1f);
    EXPECT_TRUE(stage.sees("0:02"));
    stage.wait(5);
    EXPECT_FALSE(timer->isVisible());
    EXPECT_EQ(zeros, 2);
}

TEST_F(SmallWidgetsTest, ACalloutKeepsItsZeroAndMarksAnEventWithoutEnd)
{
    put(EventCallout::create("UNLOCKED", 2));
    put(EventCallout::create("", -1), {160, 100});
    stage.wait(3);
    // A callout that has run out keeps showing its zero, unlike the plain timer, and a time of -1
    // shows dashes.
    EXPECT_TRUE(stage.sees("0m 00s"));
    EXPECT_TRUE(stage.sees("--m --s"));
}

TEST_F(SmallWidgetsTest, ACounterEndsOnItsValueAndCallsBackOnlyWhenItGetsThere)
{
    int completions = 0;
    // Put first, so it is number 0 in the scene and the counter to 1000 is number 1, which is read
    // halfway.
    auto* cutShort = put(NumberCounter::create(0, 5000, 12, 1));
    for (auto* counter :
         {put(NumberCounter::create(0, 1000, 12, 1)), put(NumberCounter::create(9, 7, 12, 0)), cutShort})
        counter->playAnimation([&] { ++completions; });
    stage.wait(0.5f);
    EXPECT_NEAR(std::stoi(stage.all<NumberCounter>().at(1)->getLabel()->getString()), 500, 20);
    // Jumps to 5,000 without calling back, so two completions are counted for three counters.
    cutShort->completeAnimation();
    stage.wait(1);

    for (const char* text : {"1,000", "7", "5,000"})
        EXPECT_TRUE(stage.sees(text)) << text;
    EXPECT_EQ(completions, 2);
}

TEST_F(SmallWidgetsTest, ATelopComesInRestsLeavesAndRepeats)
{
    auto* node = Node::create({100, 10});
    auto* telop = put(Telop::createWithNode(node, 300, 20));
    // Called on top of put(), so the telop is told to enter more than once and must still run its
    // course at the normal pace.
    telop->onEnter();
    // The waits add up to 1.5, 3.5, 7.5, 8.5 and 10.5 seconds. The node rests near 4 from the
    // second reading to the third, and the last finds it where the first did, about nine seconds
    // into the repetition.
    for (const auto& [seconds, x] : {std::pair{1.5f, 152}, {2, 4}, {4, 4}, {1, -48}, {2, 152}}) {
        stage.wait(seconds);
        EXPECT_NEAR(node->getPositionX(), x, 4);
    }
}

TEST_F(SmallWidgetsTest, ABubbleShowsBelowItsLevelAndRemovesItself)
{
    // With the user at level 9, a limit of 10 lets a bubble show and a limit of 9 does not.
    userManager().setUserData(ValueMap{{"level", 9}});
    // Held weakly because the bubble removes itself, after which the reference reads as empty.
    const Weak<TextBubble> bubble = put(TextBubble::create("shown", 1, 10));
    put(TextBubble::create("too late", 0, 9));
    put(TextBubble::create("for good", 0));
    EXPECT_FALSE(stage.sees("shown"));
    stage.wait(1.2f);
    EXPECT_TRUE(stage.sees("shown"));
    EXPECT_FALSE(stage.sees("too late"));
    stage.wait(1.5f);
    EXPECT_FALSE(bubble);
    EXPECT_TRUE(stage.sees("for good"));
}

TEST_F(SmallWidgetsTest, AParticleSpriteShowsItsEffectTheRightWayUp)
{
    // Writes the same number twice, so that the two values of a pair leave no spread and the
    // particle's path is predictable.
    const auto pair = [](const char* key, const std::string& number) {
        const auto real = "<real>" + number + "</real>";
        return std::string("<key>") + key + "</key><array>" + real + real + "</array>";
    };
    // One red square that flies straight up.
    folder.write("white.ppm", "P3 1 1 255 255 255 255\n");
    const auto file = folder.write(
        "up.plist", "<plist><dict><key>texture</key><string>white.ppm</string><key>burst</key><real>1</real>" +
                        pair("life", "5") + pair("size", "20") + pair("speed", "100") + pair("growth", "1") +
                        "<key>colors</key><array><array><real>1</real><real>0</real><real>0</real><real>1</real>"
                        "</array></array></dict></plist>");

    auto* sprite = put(ParticleSystemSprite::create(file));
    stage.wait(1);
    // At speed 100 the square is 100 above its source after one second. It is far smaller than
    // that distance, so the source itself is black again.
    EXPECT_EQ(stage.pixelAt(kMiddle + Vec2(0, 100)), Colors::Red);
    EXPECT_EQ(stage.pixelAt(kMiddle), Colors::Black);
    // The particle has a life of 5 and is still in flight, so this removes a running effect and
    // draws one more frame.
    sprite->removeFromParent();
    stage.step();
}

TEST_F(SmallWidgetsTest, AWindowCarriesItsTitleOnItsTopEdge)
{
    put(LabelWindow::create("LOOT", {200, 100}, {80, 25}));
    // The window's top edge is at 284 + 50 = 334, and the title's middle sits 5 below it.
    EXPECT_EQ(stage.find("LOOT")->getWorldPosition(), Vec2(160, 329));
}

} // namespace
