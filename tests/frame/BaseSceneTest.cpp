/*
 * Checks how a screen's messages, loading screens, event blocks and tutorial guidance share the
 * right to block input. The tests look from the player's side: whether a tap reaches the screen,
 * whether the back key is blocked and which texts are visible. Opening, closing and shrinking take
 * time, so the length of a wait decides whether the next call lands in the middle of a transition
 * or after it. Much of what is tested is overlap, where one part finishes and must not lift a
 * block that another part still needs.
 */
#include "frame/BaseScene.h"

#include "engine/media/Movie.h"
#include "engine/render/Texture.h"
#include "frame/Routes.h"
#include "frame/popups/Dialog.h"
#include "tests/frame/ScreenTest.h"

using namespace eng;
using testing::ElementsAre;

namespace {

// A spot away from the dialogs' buttons and from most holes, so a tap here tells whether the
// screen as a whole is blocked.
constexpr Vec2 kCorner{10, 10};

using BaseSceneTest = ScreenTest;

} // namespace

TEST_F(BaseSceneTest, ReportsEachScreenOnceUnderItsTrackingName)
{
    std::vector<std::string> names;
    routes().trackScene = [&](const std::string& name) { names.push_back(name); };
    stage.show(sceneOf(BaseScene::create(), Screen::GiftBox));
    stage.show(sceneOf(BaseScene::create(), Screen::Goal));
    // A screen without a tracking name is still reported, under a placeholder that carries a
    // number.
    EXPECT_THAT(names, ElementsAre("gift_box", "need_screen_name: 900"));
}

TEST_F(BaseSceneTest, AMessageBlocksTheScreenAndTheBackKeyUntilItIsAnswered)
{
    BaseScene* screen = showScreen();
    int answers = 0;
    screen->showServerError("The server cannot be reached. Check your connection and try again.", [&] { ++answers; });
    stage.wait(1);
    stage.screenshot("message");
    EXPECT_FALSE(tapGetsThrough(kCorner));
    EXPECT_TRUE(screen->isBackKeyBlocked());

    // Taken before the tap, because the button goes away with the message and its spot is probed
    // afterwards.
    const Vec2 ok = stage.find("okBtn")->getWorldBoundingBox().centre();
    stage.tap(ok);
    stage.wait(0.5f);
    EXPECT_FALSE(screen->isBackKeyBlocked());
    EXPECT_EQ(screen->getBacking(), nullptr);
    // The same spot now belongs to the screen again, and the probe must not count as another
    // answer.
    EXPECT_TRUE(tapGetsThrough(ok));
    EXPECT_EQ(answers, 1);
}

TEST_F(BaseSceneTest, AMessageShownByAnAnswerStaysOpenOverItsBacking)
{
    BaseScene* screen = showScreen();
    // The fourth argument picks the kind of message: a text here, while a callback, as in
    // `confirm`, gives the message a CANCEL button that runs it.
    const auto last = [screen] { screen->showPopup("Third", "", {}, "DONE"); };
    // Copies `screen` and `last` into the closure. The screen keeps it as an answer, so it should
    // not depend on these locals.
    const auto confirm = [=] { screen->showPopup("Second", "Sell these units?", BaseScene::Callback(), last); };
    screen->showPopup("First", "", confirm);

    // The answer opens "Second" while "First" is closing. The end of that closing must take away
    // neither the new message nor the backing it stands on.
    stage.tap("OK");
    stage.wait(1);
    stage.screenshot("confirmation");
    EXPECT_TRUE(stage.sees("Second"));
    stage.tap("CANCEL");
    stage.wait(1);
    EXPECT_TRUE(stage.sees("Third"));
    // Answered messages are removed rather than hidden, so a chain of three leaves one dialog.
    EXPECT_EQ(stage.all<Dialog>().size(), 1u);
    EXPECT_FALSE(tapGetsThrough(kCorner));
}

// A retry popup is a question that stays open until it is retried. Other messages may take its
// place for a while, even a chain of them, but it has to return with its text and its callback.
TEST_F(BaseSceneTest, AMessageOverARetryGivesTheRetryBackOnceClosed)
{
    BaseScene* screen = showScreen();
    int retries = 0;
    screen->showRetryPopup("SERVER ERROR", "The stage is closed.", [&] { ++retries; });
    stage.wait(1);
    // An empty cancel callback still gives the message its CANCEL button, which is tapped below.
    const auto confirm = [screen] { screen->showPopup("Sure?", "", BaseScene::Callback(), BaseScene::Callback()); };
    screen->showPopup("Error", "The squad cannot be changed.", confirm);

    stage.tap("OK");
    stage.wait(1);
    stage.tap("CANCEL");
    stage.wait(1);
    stage.screenshot("retry-again");
    // The retry returns only after the second message, since the first one led straight into
    // another.
    EXPECT_TRUE(stage.sees("The stage is closed."));
    EXPECT_EQ(stage.all<Dialog>().size(), 1u);
    EXPECT_FALSE(tapGetsThrough(kCorner));
    stage.tap("OK");
    stage.wait(1);
    EXPECT_EQ(retries, 1);

    // Once retried, it is gone for good.
    screen->showPopup("Error", "");
    stage.tap("OK");
    stage.wait(1);
    EXPECT_FALSE(stage.sees("The stage is closed."));
    EXPECT_TRUE(tapGetsThrough(kCorner));
}

TEST_F(BaseSceneTest, LoadingThatFollowsAMessageStillBlocksTheBackKey)
{
    BaseScene* screen = showScreen();
    // The loader starts inside the answer, while the message is still closing. The closing ends
    // later and must not release the back key that loading now holds.
    screen->showPopup("Retry?", "", [screen] { screen->showLoading(true); });
    stage.tap("OK");
    stage.wait(3);
    stage.screenshot("loading");
    EXPECT_TRUE(stage.sees("LOADING"));
    EXPECT_TRUE(stage.first<Movie>()->isPlaying());
    EXPECT_TRUE(screen->isBackKeyBlocked());

    // With the third argument set, the loader goes but the screen stays blocked, so a caller can
    // move on to its next step without letting a tap in between.
    screen->showLoading(false, false, true);
    stage.wait(1);
    EXPECT_FALSE(stage.sees("LOADING"));
    EXPECT_FALSE(tapGetsThrough(kCorner));
}

TEST_F(BaseSceneTest, AMessageRightAfterLoadingDoesNotBringTheLoaderBack)
{
    BaseScene* screen = showScreen();
    screen->showLoading(true);
    stage.wait(1);
    screen->showLoading(false);
    // Short enough for the message to arrive while the loader is still on its way out. A retry
    // popup covered by a message comes back, but a loader that was told to go must not.
    stage.wait(0.1f);
    screen->showPopup("Too late", "");
    stage.wait(1);
    EXPECT_FALSE(stage.sees("LOADING"));
    EXPECT_FALSE(tapGetsThrough(kCorner));
}

TEST_F(BaseSceneTest, ABlockLastsUntilThePartThatLaidItLiftsIt)
{
    // The cases share one screen, so each has to leave it unblocked for the next.
    BaseScene* screen = showScreen();
    // Brings in a dim backing and takes it away again, which must not lift a block laid before it.
    const auto loadingComesAndGoes = [&] {
        screen->showLoading(true, true);
        stage.wait(0.2f);
        screen->showLoading(false);
    };
    // Each case leaves a block of the screen's own once the dim backing has gone: one without a time until the screen
    // lifts it, a timed one until its time is up.
    const std::tuple<const char*, std::function<void()>, float> cases[] = {
        {"an animation's block under a loading screen",
         [&] {
             screen->blockEvent(true);
             loadingComesAndGoes();
         },
         0},
        {"an animation's block laid in a message's moment",
         [&] {
             screen->showPopup("Launch?", "");
             // Laid while the message is opening. The OK button still has to work, and closing the
             // message must leave this block in place.
             screen->blockEvent(true);
             stage.tap("OK");
         },
         0},
        {"a timed block under a loading screen",
         [&] {
             screen->blockEventFor(2);
             loadingComesAndGoes();
         },
         2},
        {"an animation's block under a timed one",
         [&] {
             screen->blockEvent(true);
             // The short block runs out during the wait of one second; the untimed one beneath it
             // has to survive that.
             screen->blockEventFor(0.3f);
         },
         0},
    };
    for (const auto& [name, block, lasts] : cases) {
        block();
        stage.wait(1);
        // The backing must be gone first, otherwise the blocked tap below would prove nothing
        // about the screen's own block.
        EXPECT_EQ(screen->getBacking(), nullptr) << name;
        EXPECT_FALSE(tapGetsThrough(kCorner)) << name;
        if (lasts > 0) {
            // The two-second block has run for about 1.2 seconds by now, so it still held at the
            // check above and is over after this wait.
            stage.wait(lasts);
            EXPECT_TRUE(tapGetsThrough(kCorner)) << name;
        }
        // Lifts the untimed blocks before the next case.
        screen->blockEvent(false);
    }
}

TEST_F(BaseSceneTest, BigLoadingScreensTakeTheFourPicturesInTurn)
{
    BaseScene* screen = showScreen();
    std::vector<int> pictures;
    for (int i = 0; i < 5; ++i) {
        // Asked for again without hiding the last one, so each picture has to replace the one
        // before; the check for a single match depends on it.
        screen->showLoading(true, true);
        stage.wait(0.3f);
        const auto shown = stage.findAll("loading/loading_*");
        ASSERT_EQ(shown.size(), 1u);
        // "loading/loading_" is 16 characters long, so index 16 holds the picture's digit, and '1'
        // to '4' become 0 to 3.
        pictures.push_back(static_cast<Sprite*>(shown[0])->getTexture()->name()[16] - '1');
        // The first picture may be any of the four. Starting from 2, the five are 2, 3, 0, 1, 2.
        EXPECT_EQ(pictures.back(), (pictures.front() + i) % 4);
    }
    stage.screenshot("loading_big");
}

TEST_F(BaseSceneTest, ACoveredScreenDropsItsLoadingScreen)
{
    BaseScene* screen = showScreen();
    screen->showLoading(true);
    // Covering the screen ends its loading. Otherwise the loader would be back when the screen
    // returns, with nothing left to hide it.
    director().pushScene(BaseScene::createScene());
    stage.wait(1);
    director().popScene();
    stage.step();
    EXPECT_FALSE(stage.sees("LOADING"));
    // The text is gone at once, but the block may take a moment longer to lift.
    stage.wait(0.6f);
    EXPECT_TRUE(tapGetsThrough(kCorner));
}

TEST_F(BaseSceneTest, TheTouchBlockerLetsOnlyItsHoleBeTapped)
{
    BaseScene* screen = showScreen();
    auto* button = screen->add(textButton(ButtonType::Confirm, "GO"), Anchor::Middle, {200, 300});
    onTap(button, [screen] { screen->endGuidance(); });
    screen->showTouchBlocker(true, button);
    // Half the button's height down from its middle, so the pointer aims at the lower edge.
    screen->pointAt(button, {0, -heightOf(button) / 2});

    // Comes before the hole is ready, so it must not press the button: that would end the
    // guidance, and the pointer expected below would not appear.
    stage.tap(button->getPosition());
    stage.wait(1.2f);
    stage.screenshot("blocker");
    EXPECT_TRUE(stage.sees("tapNode"));
    // Points 50 to the left and right of the button's centre and 20 below and above it, all
    // outside the hole.
    for (Vec2 outside : {Vec2(150, 300), Vec2(250, 300), Vec2(200, 280), Vec2(200, 320)})
        EXPECT_FALSE(tapGetsThrough(outside));

    stage.tap(button);
    // Ending the guidance takes the pointer and the blocker away at once, without a wait.
    EXPECT_FALSE(stage.sees("tapNode"));
    EXPECT_TRUE(tapGetsThrough(kCorner));
}

TEST_F(BaseSceneTest, ANewTouchBlockerReplacesTheOldOne)
{
    BaseScene* screen = showScreen();
    screen->showTouchBlocker(true, Rect(0, 0, 50, 50), true, false, false);
    // This hole covers the corner. No wait is needed, because a blocker shown with these arguments
    // is in force at once.
    EXPECT_TRUE(tapGetsThrough(kCorner));
    screen->showTouchBlocker(true, Rect(100, 100, 50, 50), true, true, false);
    // Only the second hole counts now: the corner, open a moment ago, is closed, and the middle of
    // the new hole at (125, 125) is open.
    EXPECT_FALSE(tapGetsThrough(kCorner));
    EXPECT_TRUE(tapGetsThrough({125, 125}));
}

TEST_F(BaseSceneTest, TheTouchBlockerNeverLeavesTheScreenBlocked)
{
    BaseScene* screen = showScreen();
    Node* target = screen->add(Node::create({20, 20}), Anchor::Middle, centred);
    // Ending the guidance cancels whatever of it was still to come.
    const auto endWhilePending = [&](const char* name) {
        stage.step();
        EXPECT_TRUE(screen->isGuidancePending()) << name;
        screen->endGuidance();
        EXPECT_FALSE(screen->isGuidancePending()) << name;
    };
    const std::pair<const char*, std::function<void(const char*)>> cases[] = {
        {"removed while its hole shrinks",
         [&](const char*) {
             screen->showTouchBlocker(true, target);
             // Stops while the hole is shrinking. Input is blocked for that time, so the removal
             // has to lift the block that the end of the shrinking would have lifted.
             stage.wait(0.6f);
             screen->showTouchBlocker(false);
         }},
        {"removed by node", [&](const char*) { screen->showTouchBlocker(false, target); }},
        {"no node", [&](const char*) { screen->showTouchBlocker(true, nullptr); }},
        {"ended with the blocker and the pointer on their way",
         [&](const char* name) {
             screen->showTouchBlocker(true, target);
             screen->pointAt(target, {});
             endWhilePending(name);
         }},
        {"ended in a screen's own wait",
         [&](const char* name) {
             // The screen blocks input itself and leaves the release to the guidance, so ending
             // the wait early has to lift this block too.
             screen->blockEvent(true);
             screen->guideAfter(1, [&] { screen->showTouchBlocker(true, target); });
             endWhilePending(name);
         }},
        {"ended with the hole about to unblock",
         [&](const char* name) {
             screen->showTouchBlocker(true, target);
             // Catches the short gap in which the hole has reached its size but the release of
             // input is still pending.
             stage.waitUntil("the hole's goal",
                             [&] { return !screen->isScheduled("animateClipper") && stage.sees("tapBlocker"); });
             endWhilePending(name);
         }},
    };
    for (const auto& [name, run] : cases) {
        run(name);
        // Longer than the one-second wait of guideAfter, so a step that was not cancelled would
        // show up in the checks below.
        stage.wait(2);
        EXPECT_TRUE(tapGetsThrough(kCorner)) << name;
        EXPECT_FALSE(screen->isBackKeyBlocked()) << name;
        EXPECT_FALSE(stage.sees("tapBlocker")) << name;
        EXPECT_FALSE(stage.sees("tapNode")) << name;
    }

    // With no hole shrinking, a block is somebody else's.
    screen->blockEvent(true);
    screen->showTouchBlocker(false);
    EXPECT_FALSE(tapGetsThrough(kCorner));
}

// A question the player must answer has to be reachable while the tutorial blocks the screen; if
// it opened under the blocker, neither could be finished. The exception is a popup that holds the
// blocker's target, which has to stay beneath.
TEST_F(BaseSceneTest, ADecisionStandsAboveTheTutorialsBlockerWhicheverCameFirst)
{
    BaseScene* screen = showScreen();
    auto* hole = screen->add(Node::create({20, 20}), Anchor::Middle, {30, 30});
    const auto guide = [&] { screen->showTouchBlocker(true, hole); };
    int answers = 0;
    // Builds a dialog whose OK counts the answer and closes it. A count of one proves that the tap
    // reached the button through or above the blocker.
    const auto answerable = [&] {
        auto* dialog = Dialog::create();
        auto* ok = textButton(ButtonType::Confirm, "OK");
        onTap(ok, [&answers, dialog] {
            ++answers;
            dialog->close();
        });
        dialog->setButtons({ok});
        return dialog;
    };
    // A screen may keep a closed popup from the start, or add one when it first needs it, and open it itself.
    const auto addOwn = [&] {
        Dialog* dialog = answerable();
        // A popup that the screen opens itself has to take down the backing that `openOwn` put up.
        dialog->setOnClose([screen] { screen->showBacking(false); });
        screen->addChild(dialog, BaseScene::kPopupZ);
        return dialog;
    };
    const auto openOwn = [screen](Popup* popup) {
        screen->showBacking(true);
        popup->open();
    };
    // Captured by reference, so `askWithKeptPopup` opens the popup made for the current case.
    Dialog* kept = nullptr;
    const auto askWithMessage = [&] { screen->showPopup("Retry?", "", [&answers] { ++answers; }); };
    const auto askWithPopup = [&] { screen->openPopup(answerable()); };
    const auto askWithOwnPopup = [&] { openOwn(addOwn()); };
    const auto askWithKeptPopup = [&] { openOwn(kept); };
    // A delay of 0.1 asks before the blocker has finished coming in, 1.5 once it is in place.
    const std::tuple<const char*, std::function<void()>, float> cases[] = {
        {"a message in the blocker's moment", askWithMessage, 0.1f},
        {"a message over the blocker", askWithMessage, 1.5f},
        {"a popup in the blocker's moment", askWithPopup, 0.1f},
        {"a popup over the blocker", askWithPopup, 1.5f},
        {"a screen's own popup over the blocker", askWithOwnPopup, 1.5f},
        {"a kept popup over the blocker", askWithKeptPopup, 1.5f},
    };
    for (const auto& [name, ask, delay] : cases) {
        answers = 0;
        // Added closed and before the blocker. Only the last case opens it, so in the others it
        // also shows that a closed popup does not get in the way.
        kept = addOwn();
        guide();
        stage.wait(delay);
        ask();
        stage.wait(1.5f);
        // The picture of the last case stays.
        stage.screenshot("decision_over_guidance");
        // The decision goes above the blocker and does not remove it; the guidance goes on after
        // the answer.
        EXPECT_TRUE(stage.sees("tapBlocker")) << name;
        stage.tap("OK");
        EXPECT_EQ(answers, 1) << name;
        stage.wait(1);
        screen->endGuidance();
        // A popup that a case left open must not answer for the next one.
        for (Dialog* dialog : stage.all<Dialog>())
            dialog->removeFromParent();
    }

    // A popup that the guidance leads into stays under the blocker, with its button in the hole, whether it opened
    // before the blocker came or after.
    const std::pair<const char*, bool> leadingInto[] = {{"opened first", true}, {"opened under the blocker", false}};
    for (const auto& [name, opensFirst] : leadingInto) {
        auto* dialog = Dialog::create();
        auto* go = textButton(ButtonType::Confirm, "GO");
        dialog->setButtons({go});
        if (opensFirst)
            screen->openPopup(dialog);
        else
            screen->addChild(dialog, BaseScene::kPopupZ);
        screen->showTouchBlocker(true, go);
        if (!opensFirst)
            dialog->open();
        stage.wait(1.5f);
        // Raised above the blocker, the popup would be open to taps all over, and the hole around
        // its button would guide nobody.
        EXPECT_LT(dialog->getZOrder(), stage.find("tapBlocker")->getZOrder()) << name;
        screen->endGuidance();
        dialog->removeFromParent();
    }
}

TEST_F(BaseSceneTest, TheTapPointerRestsAndComesBackUntilItIsRemoved)
{
    BaseScene* screen = showScreen();
    screen->add(screen->getStationary(), Anchor::Middle, centred);
    const Weak<Movie> movie = stage.first<Movie>();
    // Resting means fully transparent, not removed: the same movie has to come back at full
    // opacity and play.
    stage.waitUntil("the rest", [&] { return movie->getOpacity() == 0; });
    stage.waitUntil("the return", [&] { return movie->getOpacity() == 255 && movie->isPlaying(); });

    stage.waitUntil("the next rest", [&] { return movie->getOpacity() == 0; });
    // Removed during a rest, with the return still to come. Three seconds give that return time to
    // run, and it must not keep the movie alive or need it.
    screen->removeStationary();
    stage.wait(3);
    EXPECT_EQ(movie.get(), nullptr);
}
