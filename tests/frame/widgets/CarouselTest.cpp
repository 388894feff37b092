/*
 * Exercises the two page carousels, a flat row that stops at its ends and a ring that wraps round.
 * Tests swipe or tap the arrows, wait for the page to settle and then check the index, the page in
 * the middle and the sounds. The ring needs a call to loadIndex before it has a current page, and
 * ringOf reads back which picture stands at which place.
 */
#include "engine/render/Texture.h"
#include "frame/widgets/SpriteCarousel.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "tests/frame/widgets/WidgetTest.h"

using namespace eng;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

const std::vector<std::string> kPages = {"multiplayer/button_room.png", "multiplayer/button_room_down.png",
                                         "window_frame.png"};

class CarouselTest : public WidgetTest {
protected:
    void swipe(float distance)
    {
        stage.drag(kMiddle, kMiddle + Vec2(distance, 0));
        // Lets the page turn or slide back before the caller looks at positions.
        stage.wait(0.4f);
    }

    /// The pictures of a ring from left to right, as indices of `kPages`.
    std::vector<int> ringOf(const Carousel* carousel)
    {
        // The map sorts the pages by x, whatever order the carousel holds them in. Two pages at
        // the same x would be counted as one.
        std::map<float, int> byX;
        for (Node* page : carousel->getChildren())
            for (Node* child : page->getChildren())
                if (const auto* picture = dynamic_cast<Sprite*>(child))
                    byX[page->getPositionX()] =
                        std::ranges::find(kPages, picture->getTexture()->name()) - kPages.begin();
        std::vector<int> indices;
        for (const auto& [x, index] : byX)
            indices.push_back(index);
        return indices;
    }
};

TEST_F(CarouselTest, ASwipeOf75TurnsThePageButNeverPastAnEnd)
{
    auto* carousel = put(SpriteCarousel::create(kPages));
    std::string events;
    carousel->setOnCarouselTransitionStart([&] { events += "start "; });
    carousel->setOnIndexChanged([&] { events += std::to_string(carousel->getIndex()) + " "; });
    stage.wait(0.5f);

    // From page 0, 100 finds no earlier page and -74 is too short. -75 leads to page 1 and the
    // first -100 to page 2, the second -100 meets the end, and 75 leads back to page 1.
    for (const float distance : {100, -74, -75, -100, -100, 75}) {
        swipe(distance);
        EXPECT_NEAR(carousel->getCurrentNode()->getWorldPosition().distance(kMiddle), 0, 0.01f);
        EXPECT_EQ(carousel->getCurrentNode()->getScale(), 1);
    }
    // Swipes that turn no page raise no event and make no sound, so three turns give three pairs.
    EXPECT_EQ(events, "start 1 start 2 start 1 ");
    EXPECT_THAT(stage.soundsPlayed(), testing::AllOf(testing::SizeIs(3), testing::Each(EndsWith("swipe.mp3"))));
}

TEST_F(CarouselTest, ArrowsTurnPagesAndCostTheNextSwipe)
{
    auto* carousel = put(SpriteCarousel::create(kPages));
    carousel->addDots({160, -30});
    stage.wait(0.5f);
    // The first page has nothing to its left, so that arrow takes no touches.
    EXPECT_FALSE(carousel->getLeftArrow()->isTouchEnabled());

    stage.tap(Vec2(309, 284));
    // The second tap follows without a wait and still counts, which takes the index from 0 to 2.
    stage.tap(Vec2(309, 284));
    EXPECT_EQ(carousel->getIndex(), 2);
    EXPECT_FALSE(carousel->getRightArrow()->isTouchEnabled());
    EXPECT_EQ(stage.find("dot_fill.png")->getParent(), stage.findAll("dot_bg.png").at(2));

    // The first swipe after the arrows is used up without turning the page, and the next one works
    // again.
    swipe(100);
    EXPECT_EQ(carousel->getIndex(), 2);
    EXPECT_EQ(stage.findAll("button_arrow.png").size(), 1u);
    swipe(100);
    EXPECT_EQ(carousel->getIndex(), 1);
}

TEST_F(CarouselTest, AHiddenOrFadedArrowLetsItsTouchThrough)
{
    const std::pair<const char*, std::function<void(Carousel*)>> hidings[] = {
        {"hidden", [](Carousel* carousel) { carousel->setVisible(false); }},
        {"faded",
         [](Carousel* carousel) {
             // Without cascading, the carousel's opacity of 0 would not reach the arrows, and they
             // would stay visible.
             carousel->setCascadeOpacity(true);
             carousel->setOpacity(0);
         }},
    };
    for (const auto& [how, hide] : hidings) {
        scene->removeAllChildren();
        int tapsBehind = 0;
        // Lies behind the carousel and covers the place of the arrow, so a tap that the arrow
        // doesn't take is counted here.
        onTap(put(TouchNode::create({320, 200})), [&] { ++tapsBehind; });
        auto* carousel = put(SpriteCarousel::create(kPages));
        stage.wait(0.5f);
        hide(carousel);
        stage.tap(Vec2(309, 284));
        stage.wait(0.5f);
        EXPECT_EQ(carousel->getIndex(), 0) << how;
        EXPECT_EQ(tapsBehind, 1) << how;
    }
}

TEST_F(CarouselTest, BadIndicesAreClampedAndLoadNextWraps)
{
    for (Carousel* carousel :
         std::initializer_list<Carousel*>{SpriteCarousel::create(kPages), Sprite3DCarousel::create(kPages)}) {
        // With three pages, 7 is clamped to 2 and -1 to 0. Going back from 0 then wraps to 2, in
        // the flat carousel as well.
        carousel->loadIndex(7);
        EXPECT_EQ(carousel->getIndex(), 2);
        carousel->loadIndex(-1);
        EXPECT_EQ(carousel->getIndex(), 0);
        carousel->loadNext(false);
        EXPECT_EQ(carousel->getIndex(), 2);
    }
}

TEST_F(CarouselTest, WithNoPagesItShowsNothingAndIgnoresInput)
{
    auto* ring = put(Sprite3DCarousel::create({}));
    // Switched on before the waits below, so a timed turn with no pages to turn is covered too.
    ring->enableAutoSwipe();
    for (Carousel* carousel : std::initializer_list<Carousel*>{put(SpriteCarousel::create({})), ring}) {
        carousel->setContentSize({320, 100});
        carousel->addDots({});
        carousel->loadIndex(1);
        carousel->transition(true);
        swipe(-100);
        stage.tap(Vec2(309, 284));
        // There is no page to return, so callers get null for the node while the index stays 0.
        EXPECT_EQ(carousel->getCurrentNode(), nullptr);
        EXPECT_EQ(carousel->getIndex(), 0);
    }
    EXPECT_FALSE(stage.sees("*.png"));
    EXPECT_TRUE(stage.soundsPlayed().empty());
}

TEST_F(CarouselTest, TheRingWrapsRoundOnASwipe)
{
    auto* carousel = put(Sprite3DCarousel::create(kPages));
    EXPECT_EQ(carousel->getCurrentNode(), nullptr);
    carousel->loadIndex(0);
    stage.wait(0.3f);
    // Five places are filled from three pages, so pictures repeat. Page 0 is in the middle with 2
    // before it and 1 after it.
    EXPECT_THAT(ringOf(carousel), ElementsAre(1, 2, 0, 1, 2));

    swipe(100);
    // A swipe to the right goes back by one, from page 0 round to page 2, and the whole ring
    // shifts with it.
    EXPECT_THAT(ringOf(carousel), ElementsAre(0, 1, 2, 0, 1));
    swipe(40);
    // After a drag of 40 the current page must come to rest in the middle again, at the size that
    // marks it as current.
    EXPECT_NEAR(carousel->getCurrentNode()->getPositionX(), 160, 0.01f);
    EXPECT_EQ(carousel->getCurrentNode()->getScale(), 1.5f);
}

TEST_F(CarouselTest, TheRingTurnsByItselfUnlessItIsDragged)
{
    auto* carousel = put(Sprite3DCarousel::create(kPages));
    carousel->loadIndex(0);
    carousel->enableAutoSwipe();
    stage.wait(1.1f);
    EXPECT_EQ(carousel->getIndex(), 1);

    stage.wait(2.5f);
    // Too short to turn the page, but it starts the timer afresh. About 2.9 seconds after the drag
    // the index is still 1, and the turn comes within the next 2.5 seconds.
    swipe(20);
    stage.wait(2.5f);
    EXPECT_EQ(carousel->getIndex(), 1);
    stage.wait(2.5f);
    EXPECT_EQ(carousel->getIndex(), 2);
}

} // namespace
