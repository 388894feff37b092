/*
 * Presses, drags and releases buttons on a stage and counts how often their handlers fire. A
 * button refuses taps for a short time after its creation and after a release, so putButton waits
 * that time out before a test begins. Other tests read single pixels or whole strips of a capture
 * to check the grey look and the caption's limits.
 */
#include "engine/input/Input.h"
#include "frame/AppEvents.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/Widgets.h"
#include "tests/frame/widgets/WidgetTest.h"

using namespace eng;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class ButtonTest : public WidgetTest {
protected:
    Button* putButton(ButtonType type = ButtonType::Confirm)
    {
        auto* button = put(textButton(type, "GO"));
        onTap(button, [this] { ++taps; });
        // Long enough for a new button to accept taps. Without it the first tap of a test would be
        // refused.
        stage.wait(0.4f);
        return button;
    }

    bool looksGrey(Vec2 point)
    {
        const auto [r, g, b] = stage.pixelAt(point);
        // Black has equal channels too, so r > 0 keeps an empty background from passing as grey.
        return r == g && g == b && r > 0;
    }

    int taps = 0;
};

TEST_F(ButtonTest, RefusesTapsSoonAfterItsCreationOrItsLastRelease)
{
    auto* button = put(textButton(ButtonType::Cancel, "NO"));
    onTap(button, [&] { ++taps; });
    // The third tap comes 0.75 seconds after the creation and is still refused, so a refused tap
    // starts the waiting time afresh. The 0.35 seconds further down are enough.
    for (const float pause : {0.25f, 0.25f, 0.25f}) {
        stage.wait(pause);
        quickTap();
    }
    EXPECT_EQ(taps, 0);

    stage.wait(0.35f);
    quickTap();
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(stage.soundsPlayed(), ElementsAre(EndsWith("sfx_button_negative.mp3")));

    // The flag lifts the waiting time, so a tap straight after the last one counts.
    button->setOnTouch(button->getOnTouch(), true);
    quickTap();
    EXPECT_EQ(taps, 2);
}

TEST_F(ButtonTest, ADragOrACancelledTouchFiresNothing)
{
    auto* pressed = putButton()->getPressedPicture();
    stage.press(kMiddle);
    EXPECT_TRUE(pressed->isVisible());
    // A move of 7 turns the touch into a drag for good: returning to the start doesn't revive the
    // tap. The move of 5 at the end of the test is still within the limit.
    stage.moveTo(kMiddle + Vec2(7, 0));
    stage.moveTo(kMiddle);
    stage.release();
    stage.wait(0.4f);

    // Moves by just 3, too little for a drag, but from inside the button to outside it, which also
    // ends the press.
    stage.press(kMiddle + Vec2(44, 0));
    stage.moveTo(kMiddle + Vec2(47, 0));
    EXPECT_FALSE(pressed->isVisible());
    stage.release();

    stage.press(kMiddle);
    Input::touchCancelled();
    EXPECT_FALSE(pressed->isVisible());
    EXPECT_EQ(taps, 0);

    stage.drag(kMiddle, kMiddle + Vec2(5, 0));
    EXPECT_EQ(taps, 1);
}

TEST_F(ButtonTest, AnInactiveButtonIsGreyAndLetsTouchesPass)
{
    int tapsBehind = 0;
    // Put in before the button and so behind it. It receives a tap only when the button lets one
    // pass.
    onTap(put(TouchNode::create({200, 200})), [&] { ++tapsBehind; });
    auto* button = putButton();
    // Left of the caption, so that the pixel read belongs to the button's face and not to a
    // letter.
    const Vec2 face = kMiddle + Vec2(-30, 0);

    button->setActive(false);
    stage.tap(kMiddle);
    EXPECT_TRUE(looksGrey(face));
    EXPECT_EQ(button->getLabel()->getOpacity(), 144);

    button->setActive(true);
    stage.tap(kMiddle);
    EXPECT_FALSE(looksGrey(face));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapsBehind, 1);

    // With touch disabled, setActive leaves the look as it is. The return to the foreground then
    // brings the picture in line with the state.
    button->setEnableTouch(false);
    button->setActive(false);
    EXPECT_FALSE(looksGrey(face));
    Events::dispatch(kEventComeToForeground);
    stage.wait(0.55f);
    EXPECT_TRUE(looksGrey(face));
}

TEST_F(ButtonTest, AButtonSwitchedOffUnderTheFingerFiresNothing)
{
    auto* button = putButton();
    stage.press(kMiddle);
    // The active state changes between press and release, so it has to be checked again at the
    // release.
    button->setActive(false);
    stage.release();
    EXPECT_EQ(taps, 0);
}

TEST_F(ButtonTest, AHandlerMayReplaceItselfAndRemoveItsButton)
{
    const Weak<Button> button = putButton();
    // The handler replaces itself first and then still reads its captured string. That works only
    // if the button keeps the running handler alive until it returns. A string of 100 letters
    // lives on the heap, where a use after its release is easier to notice.
    onTap(button, [&, word = std::string(100, 'x')] {
        onTap(button, {});
        button->removeFromParent();
        taps = static_cast<int>(word.size());
    });
    stage.tap(kMiddle);
    EXPECT_EQ(taps, 100);
    EXPECT_FALSE(button);
}

TEST_F(ButtonTest, ALongCaptionStaysInside)
{
    put(textButton(ButtonType::Confirm, "WWWWWWWWWWWWWWWWWWWWWW"));
    const auto shot = stage.capture();
    // At two pixels to a point, 228 pixels are the 114 points left of the button. A caption that
    // spilled over would leave letters in this strip.
    for (int y = 540; y < 596; ++y)
        for (int x = 0; x < 228; ++x)
            ASSERT_EQ(shot.pixels[y * shot.width + x].rgb(), Colors::Black);
}

TEST_F(ButtonTest, EveryLookHasItsPicturesAndTakesTaps)
{
    for (int type = 0; type <= 26; ++type) {
        auto* button = putButton(static_cast<ButtonType>(type));
        stage.tap(kMiddle);
        // The counter isn't reset between the looks, so after look number type it has to be type +
        // 1.
        EXPECT_EQ(taps, type + 1) << type;
        button->removeFromParent();
    }
    EXPECT_EQ(Button::create(static_cast<ButtonType>(21))->getContentSize(), Size(90, 30));
    // The effect is wider than its button: 112 for a width of 100.
    EXPECT_EQ(textButton(ButtonType::Special, "", {100, 0})->getEffect()->getContentSize(), Size(112, 40));
}

TEST_F(ButtonTest, AnIconButtonShowsItsPressedIcon)
{
    onTap(put(IconButton::create(IconButtonType::Back)), [&] { ++taps; });
    put(IconButton::create(IconButtonType::Reload), {160, 100});
    stage.wait(0.4f);

    stage.press(kMiddle);
    EXPECT_TRUE(stage.sees("button_back_down.png"));
    stage.release();
    // Checked right after the release, as the pressed icon must not linger.
    EXPECT_FALSE(stage.sees("button_back_down.png"));
    EXPECT_EQ(taps, 1);
    EXPECT_THAT(stage.soundsPlayed(), ElementsAre(EndsWith("sfx_button_negative.mp3")));
}

TEST_F(ButtonTest, EveryFontLoads)
{
    for (int font = 0; font < std::ssize(GameLabel::fonts); ++font)
        EXPECT_GT(plainLabel("Text", 12, Colors::White, static_cast<FontType>(font))->getContentSize().width, 10);
    // The width is cut down to whole points, 60.9 to 60.
    EXPECT_EQ(wrappedLabel("one two three four five six", 12, 60.9f)->getContentSize().width, 60);
}

} // namespace
