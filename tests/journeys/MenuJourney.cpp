/*
 * Plays the menu and the pages behind it: sound, notifications, contact, help, the shop and the
 * request for a rating. The checks look past the screen to what the game leaves behind, such as
 * stored settings, the clipboard, opened addresses and the server's requests. Settings are checked
 * over two runs of one Installation, since only a restart shows that they were stored. The helpers
 * find rows and sliders by caption or name, and wait for popups before the next tap.
 */
#include "data/help/HelpManager.h"
#include "data/notification/NotificationManager.h"
#include "data/user/RestoreId.h"
#include "data/user/UserManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Slider.h"
#include "frame/BaseScene.h"
#include "frame/NativeBridge.h"
#include "frame/Navigation.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Button.h"
#include "menus/RateUsPopup.h"
#include "platform/Settings.h"
#include "platform/SimulatedStore.h"
#include "tests/support/game/Installation.h"
#include "tests/support/game/QuestSteps.h"
#include "tests/support/game/TitleSteps.h"

#include <gmock/gmock.h>

using namespace eng;
using quest::arriveAt;
using testing::ElementsAre;

namespace {

void openMenu(Journey& game)
{
    game.startAt();
    game.tap("footerMenu");
    arriveAt(game, Screen::Menu);
}

void tapRow(Journey& game, const std::string& key)
{
    // The header, which is in front, has a SHOP of its own.
    game.tap(game.findAll(Util::LS(key)).front());
    game.wait(0.5f);
}

// A value is a share of the slider's width. The drag begins at the current value, where the handle
// is, and ends at the wanted one.
void slideTo(Journey& game, const std::string& slider, float value)
{
    const Rect box = game.waitFor(slider)->getWorldBoundingBox();
    const float now = dynamic_cast<Slider&>(*game.find(slider)).getValue();
    game.drag(box.origin + box.size.at(now, 0.5f), box.origin + box.size.at(value, 0.5f));
}

/// Which of the three rows' buttons with this caption are in colour.
std::vector<bool> litButtons(Journey& game, const std::string& key)
{
    // A picture with a shader counts as unlit. The answers keep the order in which the labels are
    // found, which the tests read as the order of the rows.
    std::vector<bool> lit;
    for (Node* label : game.findAll(Util::LS(key)))
        lit.push_back(!dynamic_cast<Button&>(*label->getParent()).getNormalPicture()->getShader());
    return lit;
}

// Opens the prompt directly, so the tests need not meet whatever condition brings it up in play.
void openRatingPrompt(Journey& game)
{
    runningScreen()->openPopup(RateUsPopup::create());
    game.wait(0.6f);
}

} // namespace

TEST(MenuJourney, SoundAndNotificationSettingsSurviveARestart)
{
    Installation installation;
    ASSERT_TRUE(installation.run([](Journey& game) {
        openMenu(game);
        game.screenshot("menu-list");
        tapRow(game, "AUDIO SETTINGS");
        // Noted before the sliders move. The new volume is heard at once, but the stored one must
        // not change while the popup is still open.
        const std::string stored = NativeBridge::getNativeUserProperty("bgmVolume");
        slideTo(game, "musicSlider", 0.333f);
        slideTo(game, "effectsSlider", 0.8f);
        game.screenshot("menu-audio");
        // The volume is kept in steps of a hundredth, so 0.333 becomes 0.33.
        EXPECT_FLOAT_EQ(SoundManager::getInstance()->getBgmVolume(), 0.33f);
        EXPECT_EQ(NativeBridge::getNativeUserProperty("bgmVolume"), stored);
        // The caption tells the present state, so tapping ON mutes the sound and the button then
        // reads OFF.
        game.tap(Util::LS("ON"));
        title::answer(game, Util::LS("OFF"), Util::LS("CLOSE"));

        tapRow(game, "NOTIFICATIONS");
        arriveAt(game, Screen::NotificationSetting);
        EXPECT_THAT(litButtons(game, "ON"), ElementsAre(true, true, true));
        // The first row is switched off and on again, and the third only off, so just the third
        // should end up changed.
        game.tap(game.findAll(Util::LS("OFF"))[0]);
        game.tap(game.findAll(Util::LS("ON"))[0]);
        game.tap(game.findAll(Util::LS("OFF"))[2]);
        game.screenshot("menu-notifications");
        EXPECT_THAT(litButtons(game, "ON"), ElementsAre(true, true, false));
    }));

    installation.run([](Journey& game) {
        openMenu(game);
        tapRow(game, "NOTIFICATIONS");
        arriveAt(game, Screen::NotificationSetting);
        // The exact opposite of the ON buttons at the end of the first run.
        EXPECT_THAT(litButtons(game, "OFF"), ElementsAre(false, false, true));
        EXPECT_FALSE(notificationManager().riftBossEnabled);
        game.pressBack();
        arriveAt(game, Screen::Menu);

        tapRow(game, "AUDIO SETTINGS");
        // The music slider comes first and the effects slider second.
        const auto sliders = game.all<Slider>();
        EXPECT_FLOAT_EQ(sliders.at(0)->getValue(), 0.33f);
        EXPECT_FLOAT_EQ(sliders.at(1)->getValue(), 0.8f);
        EXPECT_FALSE(game.sees(Util::LS("ON")));
        // Still muted from the first run, so this tap brings the sound back.
        game.tap(Util::LS("OFF"));
        EXPECT_FALSE(SoundManager::getInstance()->isMuted());
    });
}

TEST(MenuJourney, TheSupportAddressCanBeCopiedAndWrittenTo)
{
    Journey game;
    // Stored before the contact page opens, since the page has to show it.
    NativeBridge::setNativeUserProperty(kRestoreIdProperty, "K7Q2M9XA");
    openMenu(game);
    tapRow(game, "CONTACT US");
    game.screenshot("menu-contact");
    EXPECT_TRUE(game.sees("K7Q2M9XA"));

    const std::string address = platform::Settings::current().supportAddress;
    // The point is in the label's own coordinates, near the start of the address.
    game.tap(game.find(address)->convertToWorldSpace({30, 8}));
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre("mailto:" + address));
    game.tap(Util::LS("COPY"));
    game.wait(0.3f);
    game.screenshot("menu-copied");
    EXPECT_EQ(game.desktop().clipboard, address);

    title::answer(game, Util::LS("E-mail address copied"), Util::LS("CLOSE"));
    EXPECT_FALSE(game.sees(Util::LS("E-mail address copied")));
    // With the message closed, no popup may be left with its backing over the menu.
    EXPECT_FALSE(runningScreen()->getBacking());
}

TEST(MenuJourney, HelpShowsOneTopicAtATimeAndItsListScrolls)
{
    Journey game;
    openMenu(game);
    tapRow(game, "HELP");
    arriveAt(game, Screen::Help);
    game.screenshot("menu-help");

    // Read from the game's own list, so the test follows its topics.
    const auto& topics = helpManager().contents;
    game.tap(topics.front().title);
    game.wait(0.5f);
    game.screenshot("menu-help-topic");
    title::answer(game, topics.front().content, Util::LS("CLOSE"));

    game.drag({160, 100}, {160, 320});
    game.wait(1);
    // A drag that begins on a topic must scroll the list and not open that topic.
    EXPECT_FALSE(runningScreen()->getBacking());
    game.tap(topics.back().title);
    game.waitFor(topics.back().content);
    EXPECT_FALSE(game.sees(topics.front().content));
}

TEST(MenuJourney, TheShopOpensWithOrWithoutTheStore)
{
    Journey game;
    openMenu(game);
    tapRow(game, "SHOP");
    arriveAt(game, Screen::Shop);

    // The first visit had the store available. Billing is switched off only now, and the shop must
    // still open once the message is answered.
    game.tap("footerMenu");
    arriveAt(game, Screen::Menu);
    platform::simulatedStore().setBillingSupported(false);
    tapRow(game, "SHOP");
    title::answer(game, Util::LS("IAP NOT SUPPORTED"));
    arriveAt(game, Screen::Shop);
    // Moving between these screens replaces them and does not pile them up.
    EXPECT_EQ(director().getStackDepth(), 1);
}

TEST(MenuJourney, OnlyAnAcceptedRatingOpensTheStorePageEvenAfterTheScreenHasGone)
{
    Journey game;
    game.startAt();
    openRatingPrompt(game);
    game.screenshot("menu-rate-us");
    title::answer(game, Util::LS("YOU LOVE TOLVANE!"), Util::LS("RATE LATER"));
    // Putting it off is also reported to the server, but does not count as rated.
    EXPECT_EQ(game.server().requestCount("mydata/user_rate"), 1);
    EXPECT_FALSE(userManager().getUserRate().rated);

    openRatingPrompt(game);
    // A refused rating closes the prompt all the same, without opening the store page.
    game.server().refuseNext("mydata/user_rate", "Not now.");
    game.tap(Util::LS("RATE NOW"));
    game.wait(0.6f);
    EXPECT_FALSE(runningScreen()->getBacking());
    EXPECT_TRUE(game.desktop().openedUrls.empty());

    openRatingPrompt(game);
    // Holds the answer back while the screen that asked is replaced, so the page must open without
    // relying on that screen.
    game.server().holdAnswers("mydata/user_rate");
    game.tap(Util::LS("RATE NOW"));
    game.show(Scene::create());
    game.server().releaseAnswers();
    game.waitUntil("the answer", [] { return userManager().getUserRate().rated; });
    // Exactly one address over the whole test: neither the postponed nor the refused rating added
    // one.
    EXPECT_THAT(game.desktop().openedUrls, ElementsAre(userManager().getAppUrl()));
}
