/*
 * Drives a scrolling list scene with simulated touches and checks where its rows land in world
 * coordinates. A test changes `count` or `reversed` and then reloads the list or enters the scene
 * again, because the rows are built from those values at that point. Upward drags raise the scroll
 * offset, and positions are read after a wait that lets movement finish.
 */
#include "engine/scene/Director.h"
#include "frame/menu/MenuListScene.h"
#include "frame/menu/SubScrollListView.h"
#include "frame/widgets/ExpandMenu.h"
#include "frame/widgets/Widgets.h"
#include "tests/frame/widgets/WidgetTest.h"

using namespace eng;

namespace {

/// Cells 60 high that open in place, under a sub-header and with no header or footer.
struct CellList : MenuListScene {
    bool init()
    {
        MenuListScene::init();
        addSubHeader("LIST", false);
        return true;
    }
    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }
    int numberOfRows() override { return count; }
    bool reverseDisplayOrder() override { return reversed; }
    Node* cellForIndex(int index) override
    {
        auto* cell = ExpandMenu::create();
        // The cell does not move its neighbours itself. Opening tells the list to shift the rows
        // below by the cell's expand height over the cell's own time, and closing takes that shift
        // back.
        cell->setOnOpen([=, this] { expand(index, 0, -cell->getExpandHeight(), cell->getExpandTime()); });
        cell->setOnClose([=, this] { contract(index, cell->getExpandTime()); });
        return cell;
    }

    int count = 30;
    bool reversed = false;
};

struct InnerList : SubScrollListView {
    int numberOfRows() override { return count; }
    Node* cellForIndex(int) override { return Node::create({200, 40}); }

    int count = 20;
};

class ListSceneTest : public WidgetTest {
protected:
    // 510, the world height of the list's upper edge: the stage's 568 less 58 above the list.
    static constexpr float kListTop = 568 - 58;

    ListSceneTest() { stage.wait(0.5f); }

    float topOfRow(int index) const { return list->getRows().at(index)->getWorldBoundingBox().maxY(); }

    // This initializer runs before the constructor's body, so the half second waited there already
    // applies to the shown list.
    CellList* list = stage.show(make<CellList>());
};

TEST_F(ListSceneTest, ALongListIsFlungOverPulledAndExpandedByDrags)
{
    const float top = topOfRow(0);
    // At the start the first row stands 2 above the list's edge, at 512, and rows follow every 64.
    EXPECT_NEAR(top, kListTop + 2, 0.01f);
    EXPECT_NEAR(topOfRow(1), top - 64, 0.01f);

    stage.drag({160, 100}, {160, 300}, 0.15f);
    stage.wait(2);
    // The finger moved 200, so an offset above 500 shows that the list coasted on after the
    // release.
    EXPECT_GT(list->getScrollOffset(), 500);

    stage.drag({160, 500}, {160, 100}, 0.1f);
    stage.wait(2);
    // A slow pull from the top, held at its end. The offset goes below -40 while the finger is
    // down and returns to 0 after the release.
    stage.press({160, 300});
    stage.moveTo({160, 100}, 0.5f);
    EXPECT_LT(list->getScrollOffset(), -40);
    stage.release();
    stage.wait(0.5f);
    EXPECT_NEAR(list->getScrollOffset(), 0, 0.01f);
    for (auto* cell : stage.all<ExpandMenu>())
        EXPECT_FALSE(cell->isOpen());

    // After the bounce the first row rests at 510 exactly, so row 1 is at 446. Opening it leaves
    // it there and pushes row 2 from 382 down by 65 to 317. The second tap brings row 2 back to
    // 382.
    stage.tap(list->getRows()[1]);
    EXPECT_NEAR(topOfRow(1), kListTop - 64, 0.01f);
    EXPECT_NEAR(topOfRow(2), kListTop - 128 - 65, 0.01f);
    stage.tap(list->getRows()[1]);
    EXPECT_NEAR(topOfRow(2), kListTop - 128, 0.01f);
}

TEST_F(ListSceneTest, EveryEntryRebuildsTheRowsAndEndsCentred)
{
    for (const int count : {5, 2}) {
        // The count changes while another scene is on top, so the new number of rows can come only
        // from the rebuild on the way back. An x of 160 shows that the slide out has been undone.
        list->slideOutAndPush(Scene::create);
        stage.wait(0.5f);
        list->count = count;
        director().popScene();
        stage.wait(0.5f);

        EXPECT_EQ(std::ssize(stage.all<ExpandMenu>()), count);
        EXPECT_NEAR(list->getRows()[0]->getWorldPosition().x, 160, 0.01f);
        EXPECT_NEAR(stage.find("LIST")->getWorldPosition().x, 160, 0.01f);
    }
}

TEST_F(ListSceneTest, AnEmptiedListForgetsItsRowsAndIgnoresBadIndices)
{
    // This expansion is still running when the reload drops its row, and the later wait gives it
    // time to reach its end.
    list->expand(3, 10, -10, 0.1f);
    list->count = 0;
    list->reloadList();
    // Below the range, the first index past the end of an empty list, and one that was valid
    // before the reload.
    for (const int index : {-1, 0, 3}) {
        list->expand(index, 10, -10, 0.1f);
        list->contract(index, 0.1f);
    }
    stage.wait(0.2f);
    EXPECT_TRUE(list->getRows().empty());
    EXPECT_EQ(stage.first<uix::ScrollView>(), nullptr);
    EXPECT_EQ(list->getScrollOffset(), 0);
}

TEST_F(ListSceneTest, AReversedListGrowsUpwardsAndContractsByWholeNumbers)
{
    list->reversed = true;
    list->count = 3;
    list->reloadList();
    const float bottomRow = topOfRow(0);
    // Row 0 is now the lowest, and row 2 stands two steps of 64 above it.
    EXPECT_EQ(topOfRow(2), bottomRow + 128);

    list->expand(1, 10.5f, -20.5f, 0.1f);
    stage.wait(0.2f);
    EXPECT_NEAR(topOfRow(0), bottomRow - 20.5f, 0.01f);
    EXPECT_NEAR(topOfRow(1), bottomRow + 64 + 10.5f, 0.01f);
    list->contract(1, 0.1f);
    stage.wait(0.2f);
    // Row 0 went down by 20.5 but comes back by 20, so half a unit remains.
    EXPECT_NEAR(topOfRow(0), bottomRow - 0.5f, 0.01f);
}

TEST_F(ListSceneTest, TheThumbRunsFromTopToBottom)
{
    list->enableScrollBar(true, 320, 50);
    const Node* thumb = stage.first<ScrollBar>()->scrollThumb;
    EXPECT_NEAR(thumb->getWorldBoundingBox().maxY(), kListTop, 0.01f);
    // A content offset of zero shows the end of the list, so the thumb drops to its lowest place.
    list->getScrollView()->setContentOffset({});
    EXPECT_NEAR(thumb->getWorldBoundingBox().minY(), 2, 0.01f);

    list->slideOutAndPush(Scene::create);
    stage.wait(0.5f);
    director().popScene();
    stage.wait(0.5f);
    // The same thumb pointer is used after the scene is entered again, so the scroll bar has to
    // outlive the rebuilding of the rows.
    EXPECT_NEAR(thumb->getWorldBoundingBox().maxY(), kListTop, 1);
    EXPECT_NEAR(thumb->getWorldBoundingBox().maxX(), 318, 0.01f);
    EXPECT_EQ(thumb->getDisplayedColor().a, 255);

    list->enableScrollBar(false);
    EXPECT_EQ(stage.first<ScrollBar>(), nullptr);
}

TEST_F(ListSceneTest, AnInnerListHoldsTheOuterOneStill)
{
    auto* content = Layer::create();
    content->setContentSize({320, 1000});
    list->addScrollView(content);
    auto* inner = content->add(make<InnerList>(list, Size(260, 200)), Anchor::TopMiddle, at(0.5f, 1));
    const float outerOffset = list->getScrollOffset();

    // The finger travels 100 inside the inner list, which must follow for more than 80 of it. The
    // outer list keeps its offset, and its touches come back on shortly after the drag ends.
    stage.drag({160, 330}, {160, 430}, 2);
    EXPECT_GT(inner->getScrollView()->getContentOffset().y, inner->getScrollView()->minContainerOffset().y + 80);
    EXPECT_EQ(list->getScrollOffset(), outerOffset);
    EXPECT_FALSE(list->getScrollView()->isTouchEnabled());
    stage.wait(0.3f);
    EXPECT_TRUE(list->getScrollView()->isTouchEnabled());

    // The second zero reloads a list that already has no scroll view, and the 2 makes it create
    // one again.
    for (const int count : {0, 0, 2}) {
        inner->count = count;
        inner->reloadList();
        stage.step();
        EXPECT_EQ(inner->getScrollView() != nullptr, count > 0);
    }
}

} // namespace
