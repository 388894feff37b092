/*
 * Opens popups on a plain screen and checks how they close, how they lay out their content and
 * whether touches reach the screen again afterwards. Sizes are compared in world coordinates after
 * the opening animation, since the popup's scale changes while it opens and closes. NumberList
 * supplies the rows for the scrolling tests, which change its fields and call reloadList to apply
 * them.
 */
#include "frame/popups/Dialog.h"
#include "frame/popups/IconDialogPopup.h"
#include "frame/popups/NetworkLoading.h"
#include "frame/popups/ScrollPopup.h"

#include "engine/scene/NineSlice.h"
#include "tests/frame/ScreenTest.h"

using namespace eng;

namespace {

class PopupTest : public ScreenTest {
protected:
    // The base class is built first, so the stage exists by the time this initializer shows the
    // screen.
    BaseScene* screen = showScreen();
};

// A list whose length and direction can be changed by a test between two reloads.
class NumberList : public ScrollPopup {
public:
    bool init()
    {
        ScrollPopup::init();
        setContentSize({280, 320});
        titleLabel = add(shadowLabel("NUMBERS", 14), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, topMargin));
        button = add(textButton(ButtonType::Cancel, "CLOSE"), Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, topMargin));
        // The rows are built from count and reversed, which already hold their initial values
        // because init runs after construction.
        reloadList();
        return true;
    }

    int numberOfRows() override { return count; }
    bool reverseDisplayOrder() override { return reversed; }
    // Writes the index into the row, so a test can find a row by its text whatever the display
    // order is.
    Node* cellForIndex(int index) override
    {
        auto* row = NineSlice::create("text_frame.png", Size(230, 50));
        row->add(shadowLabel("row " + std::to_string(index), 14), Anchor::Middle, centred);
        return row;
    }

    int count = 8;
    bool reversed = false;
};

} // namespace

TEST_F(PopupTest, RunsItsCloseActionOnceAsTheClosingStarts)
{
    Popup* popup = NetworkLoading::create();
    int closings = 0;
    // The close action calls close again, which would recurse or count twice if the popup didn't
    // already regard itself as closing.
    screen->openPopup(popup, [&] {
        ++closings;
        popup->close();
    });
    stage.wait(0.6f);
    stage.screenshot("network_loading");

    popup->close();
    EXPECT_EQ(closings, 1);
    // The action has run while the scale is still 1, so it belongs to the start of the closing and
    // not to the end of its animation.
    EXPECT_EQ(popup->getScale(), 1);
    stage.wait(0.6f);
    popup->close();
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(popup->getScale(), 0);
    // Once closed, the popup must no longer swallow touches meant for the screen.
    EXPECT_TRUE(tapGetsThrough({160, 150}));
}

TEST_F(PopupTest, ADialogKeepsItsButtonsSpreadOverAResizeAndABadList)
{
    Dialog* dialog = Dialog::create();
    const std::vector<Button*> buttons{textButton(ButtonType::Cancel, "NO"), textButton(ButtonType::Secondary, "LATER"),
                                       textButton(ButtonType::Confirm, "YES")};
    dialog->setButtons(buttons);
    // An empty list is ignored, and the three buttons set before it stay in place.
    dialog->setButtons({});
    // The buttons are spread again for the new width. A dialog 310 wide centred on x = 160 runs
    // from 5 to 315, and a margin of 10 puts the outer buttons' edges at 15 and 305.
    dialog->setDialogSize({310, 200});
    screen->openPopup(dialog);
    stage.wait(0.5f);
    stage.screenshot("dialog_three_buttons");

    EXPECT_FLOAT_EQ(buttons[0]->getWorldBoundingBox().minX(), 15);
    EXPECT_FLOAT_EQ(buttons[1]->getWorldBoundingBox().midX(), 160);
    EXPECT_FLOAT_EQ(buttons[2]->getWorldBoundingBox().maxX(), 305);
}

TEST_F(PopupTest, AMessageOfAnyLengthStaysOnItsBackingAndOnTheScreen)
{
    screen->showPopup("SERVER ERROR", "");
    Dialog* dialog = screen->getMessageDialog();
    stage.wait(0.6f);

    // The order matters: 90 sentences force the text to shrink, and the single sentence after it
    // shows that scale and height recover from that.
    for (const int sentences : {5, 90, 1}) {
        std::string message;
        for (int i = 0; i < sentences; ++i)
            message += "The server has a great deal to say about this. ";
        dialog->setMessage("SERVER ERROR", message);
        stage.screenshot("message_of_" + std::to_string(sentences));

        const Rect text = dialog->getMessageLabel()->getWorldBoundingBox();
        const Rect backing = stage.find("bg")->getWorldBoundingBox();
        EXPECT_GT(text.minY(), backing.minY()) << sentences;
        EXPECT_LT(text.maxY(), backing.maxY()) << sentences;
        // The backing may grow with the text, but not below the bottom of the screen. Past that
        // limit the label is scaled down instead, which happens for 90 sentences and not for 5 or
        // 1.
        EXPECT_GT(bottomOf(dialog), 0) << sentences;
        EXPECT_EQ(dialog->getMessageLabel()->getScale() < 1, sentences == 90);
    }
    // After the last, short message the dialog is back at its standard height.
    EXPECT_NEAR(heightOf(dialog), Dialog::kMessageSize.height, 0.01f);
}

TEST_F(PopupTest, AnIconDialogFitsItsContent)
{
    IconDialogPopup* popup = IconDialogPopup::create();
    // Taken before any message is set, as the height that the content has to exceed.
    const float shortHeight = popup->getContentSize().height;
    popup->setMessage("Wide picture",
                      "A picture wider than the popup is scaled down, and a message that takes many more lines than "
                      "the first one makes the popup grow to hold all of it.",
                      "header.png");
    popup->setColorOfMessage("scaled down", Util::COLOR_LIGHT_BLUE);
    screen->openPopup(popup);
    stage.wait(0.5f);
    stage.screenshot("icon_dialog");

    EXPECT_GT(popup->getContentSize().height, shortHeight + 40);
    // The picture is limited to 95 percent of a width of 280, which is 266.
    EXPECT_FLOAT_EQ(widthOf(stage.find("header.png")), 0.95f * 280);
    EXPECT_NEAR(bottomOf(stage.first<Button>()), 15, 0.01f);

    stage.tap("CLOSE");
    // Checked without a wait: the popup counts as closed from the tap on, before its animation
    // ends.
    EXPECT_FALSE(popup->isOpen());
}

TEST_F(PopupTest, AScrollPopupScrollsReversesAndEmptiesItsList)
{
    auto* popup = make<NumberList>();
    screen->openPopup(popup);
    stage.wait(0.6f);
    stage.screenshot("scroll_popup");
    const auto rowY = [&](const char* text) { return stage.find(text)->getWorldPosition().y; };

    const float before = rowY("row 1");
    // y grows upwards, so row 0 above row 1 means the larger y.
    EXPECT_GT(rowY("row 0"), before);
    stage.drag({160, 250}, {160, 330});
    // The finger moves up by 80. Asking for more than 50 leaves room for the part of a drag that
    // is used up before scrolling starts.
    EXPECT_GT(rowY("row 1"), before + 50);

    popup->reversed = true;
    popup->count = 3;
    popup->reloadList();
    // Reversed, row 0 is drawn lowest. With three rows the last index is 2, so row 3 of the
    // earlier list must be gone.
    EXPECT_LT(rowY("row 0"), rowY("row 1"));
    EXPECT_FALSE(stage.sees("row 3"));

    popup->count = 0;
    popup->reloadList();
    // With no rows the scroll view itself is removed, not just emptied.
    EXPECT_EQ(stage.first<uix::ScrollView>(), nullptr);
}
