/*
 * Plays a small movie described in JSON and checks its events, its drawing and its handling of bad
 * input. Handlers append event names to a shared list, which shows order, repeats and gaps in one
 * comparison. Time passes either through stage.wait or through a direct update with one long step,
 * and the two must cross frames alike.
 */
#include "engine/media/Movie.h"

#include "engine/core/Log.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

using namespace eng;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Ten frames a second. During "main" a red square of 20 pixels crosses the top edge from left to right.
constexpr const char* kMovie = R"({"width": 200, "height": 100, "frameRate": 10, "textures": ["red.ppm"],
  "labels": [{"name": "main", "first": 1, "last": 11}, {"name": "idle", "first": 12, "last": 17, "loop": true}],
  "events": [{"name": "begin", "frame": 1}, {"name": "half", "frame": 6}, {"name": "done", "frame": 11},
             {"name": "lap", "frame": 17}],
  "layers": [{"texture": 0, "anchor": [0, 0], "first": 1, "last": 11, "x": [1, 0, 11, 180], "y": [1, 0],
              "scaleX": [1, 20], "scaleY": [1, 20], "rotation": [1, 0], "opacity": [1, 1]}]})";

class MovieTest : public testing::Test {
protected:
    MovieTest()
    {
        files.write("red.ppm", "P3 1 1 255 255 0 0\n");
        // The fixture keeps a Weak handle, because one test lets the movie remove itself and then
        // checks that it is gone.
        movie = stage.show(Movie::create(files.write("test.lwf", kMovie)));
        for (const char* event : {"begin", "half", "done", "lap"})
            movie->addEventHandler(event, [this, event] { heard.push_back(event); });
    }

    Stage stage;
    TempDir files;
    Weak<Movie> movie;
    std::vector<std::string> heard;
};

TEST_F(MovieTest, IsIdleUntilPlayedAndHoldsAtTheEndOfItsLabelEvenHiddenAndUncached)
{
    stage.wait(2);
    EXPECT_THAT(heard, IsEmpty());

    movie->setVisible(false);
    movie->play("main");
    // Emptying the cache in the middle of playback must not take the data from a movie that uses
    // it.
    Movie::unloadCache();
    // 0.9 seconds are nine frames, from 1 to 10: past "half" at 6 but short of "done" at 11.
    stage.wait(0.9f);
    EXPECT_THAT(heard, ElementsAre("begin", "half"));
    stage.wait(3);
    EXPECT_THAT(heard, ElementsAre("begin", "half", "done"));
    EXPECT_FALSE(movie->isPlaying());
}

TEST_F(MovieTest, ALongStepSkipsNoEventAndNoLap)
{
    movie->playFrom(4);
    // One step of 50 frames crosses 6 and 11 and ends at the label's last frame. The 1.2 seconds
    // below are twelve frames of a loop that meets frame 17 twice.
    movie->update(5);
    movie->play("idle");
    movie->update(1.2f);
    EXPECT_THAT(heard, ElementsAre("half", "done", "lap", "lap"));
    EXPECT_TRUE(movie->isPlaying());
}

TEST_F(MovieTest, NoEventFollowsAHandlersStop)
{
    // The handler jumps to the frame of "done" in the middle of a long step. Neither the rest of
    // that step nor the later wait may announce it.
    movie->addEventHandler("half", [this] { movie->stopAt(11); });
    movie->play("main");
    movie->update(5);
    stage.wait(1);
    EXPECT_THAT(heard, ElementsAre("begin", "half"));
}

TEST_F(MovieTest, AHandlerMayRestartItChangeHandlersAndRemoveIt)
{
    int restarter = 0;
    restarter = movie->addEventHandler("done", [&] {
        movie->removeEventHandler(restarter);
        movie->clearEventHandlers("half");
        // Added while "done" is being handled, this handler must wait for the next "done". Run at
        // once, it would remove the movie before the second "begin".
        movie->addEventHandler("done", [this] { movie->removeFromParent(); });
        movie->play("main");
    });
    movie->play("main");
    stage.wait(3);
    EXPECT_THAT(heard, ElementsAre("begin", "half", "done", "begin", "done"));
    EXPECT_EQ(movie.get(), nullptr);
}

TEST_F(MovieTest, FillsItsBoxOnceTheRootIsMovedUpByItsHeight)
{
    const auto isRed = [this](float x, float y) { return stage.pixelAt({x, y}) == Colors::Red; };
    movie->setPosition(0, 0);
    // The movie measures y downwards from its root, so moving the root by -100 puts its box above
    // the node. The square, 20 high at the top edge, then covers 80 to 100.
    movie->moveRoot({0, -movie->getMovieSize().height});
    EXPECT_TRUE(isRed(10, 90));
    EXPECT_FALSE(isRed(10, 70));

    movie->play("main");
    // 5.5 of 10 frames bring x to 99, so the square covers 99 to 119. At frame 6 it would end at
    // 110 and miss 117.
    movie->update(0.55f);
    EXPECT_TRUE(isRed(117, 90)) << "between two frames";
    EXPECT_FALSE(isRed(95, 90));

    // The label "idle" starts at frame 12, after the layer's last frame, so the square is gone.
    movie->stopAt("idle");
    EXPECT_FALSE(isRed(190, 90));
}

TEST_F(MovieTest, ReportsMissingLabelsAndUnusableFiles)
{
    movie->play("absent");
    EXPECT_FALSE(movie->isPlaying());
    EXPECT_THAT(MissingAssets::take(), ElementsAre(testing::EndsWith("absent")));

    for (const char* damaged :
         {"", "[1]", R"({"frameRate": 10, "labels": [{"first": 1, "last": 1, "loop": true}]})",
          R"({"frameRate": 10, "labels": [{"first": 1, "last": 2}], "layers": [{"texture": 3}]})"}) {
        EXPECT_EQ(Movie::create(files.write("damaged.lwf", damaged)), nullptr) << damaged;
        // take() also empties the list, so each damaged file must add exactly one report.
        EXPECT_EQ(MissingAssets::take().size(), 1u);
    }
}

} // namespace
