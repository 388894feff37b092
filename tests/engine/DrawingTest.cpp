/*
 * Draws small scenes of coloured boxes, sprites, clips, labels and a video, then reads pixels back
 * from the stage. Colours are checked either at a point or by counting exact matches over the
 * whole capture. Positions are in points with the origin at the bottom left, while counts are in
 * pixels, two to a point in each direction, so an area in points is four times as large in pixels.
 */
#include "engine/core/Files.h"
#include "engine/media/VideoPlayer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

#include <filesystem>

using namespace eng;
using namespace eng::Colors;

namespace eng {
// Lets failed colour checks print their channels. It has to be in the namespace of Color3 to be
// found, and the unary plus makes small channel types print as numbers, not characters.
void PrintTo(const Color3& color, std::ostream* out)
{
    *out << +color.r << ' ' << +color.g << ' ' << +color.b;
}
} // namespace eng

namespace {

const std::string kFont = "fonts/TitilliumWeb-Bold.ttf";

MATCHER_P(IsAbout, color, "")
{
    // Up to 4 per channel is let through, for blending, filtering and video coding that round
    // their results.
    return std::abs(arg.r - color.r) <= 4 && std::abs(arg.g - color.g) <= 4 && std::abs(arg.b - color.b) <= 4;
}

struct DrawingTest : testing::Test {
    // Wider than the picture, so that every check also crosses the letterbox.
    Stage stage{{700, 1136}};
    TempDir folder;
    Ref<Layer> root = stage.show(Layer::create());

    /// 12 points square: red above and blue below, around a green middle third.
    std::string picture()
    {
        // Twelve points are 24 pixels, so each third is 8 pixels wide and y / 8 == 1 picks rows 8
        // to 15. Rows count from the top, which puts red above.
        Screenshot image{24, 24};
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                image.pixels.emplace_back(x / 8 == 1 && y / 8 == 1 ? Green : y < 12 ? Red : Blue);
        image.savePng(folder.path() + "picture.png");
        return folder.path() + "picture.png";
    }

    static Node* box(Node* parent, Rect rect, Color4 color, int z = 0)
    {
        return parent->add(ColorLayer::create(color, rect.size), Anchor::BottomLeft, rect.origin, z);
    }

    int countPixels(Color3 color)
    {
        // An exact match, so smoothed edge pixels are not counted.
        return static_cast<int>(std::ranges::count(stage.capture().pixels, Color4(color)));
    }
};

struct Scissor : Node {
    void visit(Renderer& renderer, const Transform& parentToWorld) override
    {
        // The clip is taken from the node's own box in world space, and the children are drawn
        // while it holds.
        renderer.withScissor(getWorldBoundingBox(), [&] { Node::visit(renderer, parentToWorld); });
    }
};

struct Interleaved : Node {
    void visit(Renderer& renderer, const Transform& parentToWorld) override
    {
        renderer.withInterleavedParts([&] {
            for (Node* part : getChildren()) {
                // Each child opens a part of its own and is then drawn whole, with its
                // descendants.
                renderer.beginPart();
                part->visit(renderer, parentToWorld);
            }
        });
    }
};

} // namespace

TEST_F(DrawingTest, InterleavedPartsKeepTheirOwnOrder)
{
    Node* parts = root->add(make<Interleaved>(), Anchor::BottomLeft, {0, 0});
    // The first part has a picture on a box, the second a box on a picture. Drawing all boxes
    // before all pictures would break the second. The blue box comes after both and must cover the
    // first.
    box(parts, {0, 0, 40, 40}, Yellow)->add(Sprite::create(picture()), Anchor::Middle, centred);
    box(parts->add(Sprite::create(picture()), Anchor::BottomLeft, {60, 0}), {0, 0, 12, 12}, Yellow);
    box(root, {30, 30, 10, 10}, Blue);

    EXPECT_THAT(stage.pixelAt({20, 20}), IsAbout(Green));
    EXPECT_THAT(stage.pixelAt({66, 6}), IsAbout(Yellow));
    EXPECT_THAT(stage.pixelAt({35, 35}), IsAbout(Blue));
}

TEST_F(DrawingTest, OrderOpacityAndBlending)
{
    // The green strip is behind its parent and shows only past x = 40. The blue box has a higher
    // global order, so it stays clear of the half-black layer that is added later. Red under that
    // layer becomes 255 - 128 = 127.
    Node* parent = box(root, {0, 0, 40, 40}, Red);
    box(parent, {0, 0, 60, 10}, Green, -1);
    box(parent, {0, 20, 10, 10}, Blue)->setGlobalZOrder(1);
    box(root, {0, 15, 60, 40}, {Black, 128});
    EXPECT_EQ(stage.pixelAt({5, 5}), Red);
    EXPECT_EQ(stage.pixelAt({50, 5}), Green);
    EXPECT_EQ(stage.pixelAt({5, 25}), Blue);
    EXPECT_THAT(stage.pixelAt({30, 25}), IsAbout(Color3{127, 0, 0}));

    auto* hole = root->add(DrawNode::create(), Anchor::BottomLeft, {0, 0});
    // With these factors the result is white times what is there plus what is there, which doubles
    // 127 to 254 and brings back the red.
    hole->setBlend({BlendFactor::DestinationColor, BlendFactor::One});
    hole->drawDot({30, 25}, 4, White);
    EXPECT_THAT(stage.pixelAt({30, 25}), IsAbout(Red));

    parent->setOpacity(0);
    EXPECT_EQ(stage.pixelAt({5, 5}), Green) << "opacity does not cascade by itself";
    parent->setCascadeOpacity(true);
    EXPECT_EQ(stage.pixelAt({5, 5}), Black);
}

TEST_F(DrawingTest, PreloadedPicturesNeedTheirFilesNoMore)
{
    const std::string original = picture();
    std::vector<std::string> files{"absent.png", original, original};
    // emplace_back returns the path just added, which is also where the copy goes. The list holds
    // a missing file and a duplicate as well, and preloading must cope with both.
    for (int copy = 0; copy < 20; ++copy)
        std::filesystem::copy_file(original, files.emplace_back(folder.path() + std::to_string(copy) + ".png"));
    TextureCache::preload(files);

    for (std::size_t i = 1; i < files.size(); ++i) {
        // With the file spoilt, the green centre can come only from the preloaded texture.
        writeFileAtomically(files[i], "no picture");
        root->removeAllChildren();
        root->add(Sprite::create(files[i]), Anchor::BottomLeft, {0, 0});
        EXPECT_EQ(stage.pixelAt({6, 6}), Green) << files[i];
    }
}

TEST_F(DrawingTest, AWindowClipsUprightOrTurned)
{
    Node* window = root->add(ClippingNode::create(Size(40, 10)), Anchor::Middle, {50, 50});
    box(window, {-100, -100, 200, 200}, Red);
    window->setScale(2);
    // The 40 by 10 window doubled is 80 by 20 points, or 160 by 40 pixels.
    EXPECT_EQ(countPixels(Red), 160 * 40);
    window->setRotation(45);
    // After the turn the long side runs down to the right. Both points are about 28 from the
    // centre: within the half length of 40, but beyond the half height of 10. Clipping to the
    // upright bounding box would show red at both.
    EXPECT_EQ(stage.pixelAt({70, 30}), Red);
    EXPECT_EQ(stage.pixelAt({70, 70}), Black);
}

TEST_F(DrawingTest, SpritesFlipAndOutliveTheCache)
{
    auto* sprite = root->add(Sprite::create(picture()), Anchor::BottomLeft, {0, 0});
    // The sprite holds on to its texture, so emptying the cache must not change what it draws.
    TextureCache::clear();
    stage.step();
    EXPECT_EQ(sprite->getContentSize(), Size(12, 12));
    EXPECT_EQ(stage.pixelAt({1, 11}), Red);
    sprite->setFlippedY(true);
    EXPECT_EQ(stage.pixelAt({1, 11}), Blue);

    stage.expectMissing("absent.png");
    EXPECT_FALSE(Sprite::create("absent.png"));
    EXPECT_FALSE(Sprite::create(""));
}

TEST_F(DrawingTest, NineSlicesKeepTheirCapsTintAndShader)
{
    auto* panel = root->add(NineSlice::create(picture(), Size(100, 60)), Anchor::BottomLeft, {0, 0});
    // Caps are a third of the picture, 4 points. At 100 by 60 the green middle stretches from 4 to
    // 96 across, so (12, 12) lies in it.
    EXPECT_EQ(stage.pixelAt({50, 58}), Red);
    EXPECT_EQ(stage.pixelAt({98, 2}), Blue);
    EXPECT_EQ(stage.pixelAt({12, 12}), Green);

    // Two caps need 8 points and the panel has 6, so there is no room for the middle, and nothing
    // is drawn at (8, 2).
    panel->setContentSize({6, 6});
    EXPECT_EQ(countPixels(Green), 0);
    EXPECT_EQ(stage.pixelAt({8, 2}), Black);

    auto* grey = ShaderProgram::createFromFiles("shaders/gray.vsh", "shaders/gray.fsh");
    panel->setShader(grey);
    panel->setContentSize({100, 60});
    // The program is reset after the panel took it and was resized. Equal channels at the green
    // centre show that the shader is still applied.
    grey->reset();
    const Color3 shown = stage.pixelAt({50, 30});
    EXPECT_TRUE(shown.r > 0 && shown.r == shown.g && shown.g == shown.b);
}

TEST_F(DrawingTest, StencilsAndScissorsNest)
{
    auto* scaled = root->add(Node::create(), Anchor::BottomLeft, {0, 0});
    scaled->setScale(2);
    auto* outer = scaled->add(ClippingNode::create(Size(20, 20)), Anchor::BottomLeft, {10, 10});
    auto* inner = outer->add(ClippingNode::create(Size(20, 20)), Anchor::BottomLeft, {10, 10});
    box(inner, {-50, -50, 200, 200}, Red);
    box(outer, {0, 0, 200, 5}, Green);
    // In points, the outer window covers 20 to 60 and the inner one 40 to 80, so 20 by 20 points
    // overlap.
    EXPECT_EQ(countPixels(Red), 40 * 40);
    // The green strip is drawn after the inner window and is cut by the outer one alone: 40 by 10
    // points.
    EXPECT_EQ(countPixels(Green), 80 * 20);

    Node* parent = root;
    for (const Vec2 corner : {Vec2(100, 100), Vec2(30, 40)}) {
        parent = parent->add(make<Scissor>(), Anchor::BottomLeft, corner);
        parent->setContentSize({50, 50});
    }
    box(parent, {-200, -200, 400, 400}, Blue);
    // The boxes start at (100, 100) and (130, 140), each 50 wide and high. They share 20 by 10
    // points, which is 40 by 20 pixels.
    EXPECT_EQ(countPixels(Blue), 40 * 20);
    EXPECT_EQ(stage.pixelAt({131, 141}), Blue);
}

TEST_F(DrawingTest, ARenderTextureIsUpsideDownAndKeepsAlpha)
{
    auto* source = Sprite::create(picture());
    source->setPosition(6, 6);
    auto* target = RenderTexture::create({24, 12});
    target->render({source});
    box(root, {0, 0, 50, 50}, White);
    root->add(Sprite::createWithTexture(target->getTexture()), Anchor::BottomLeft, {0, 0});
    stage.step();
    // Blue was at the bottom of the source and now appears at the top. The right half was not
    // drawn on, so the white box shows through it.
    EXPECT_EQ(stage.pixelAt({1, 11}), Blue);
    EXPECT_EQ(stage.pixelAt({18, 6}), White);
}

TEST_F(DrawingTest, LabelsMeasureWrapAndColour)
{
    auto* label = root->add(Label::create("II II", {kFont, 40}), Anchor::Middle, centred);
    const Size oneLine = label->getContentSize();
    label->setDimensions({oneLine.width, 0});
    EXPECT_EQ(label->getLineCount(), 1);
    // Exactly the measured width still fits on one line; a point less moves the second word down
    // and doubles the height.
    label->setDimensions({oneLine.width - 1, 0});
    EXPECT_FLOAT_EQ(label->getContentSize().height, 2 * oneLine.height);

    label->setDimensions({});
    label->setString("日II");
    EXPECT_GT(label->getContentSize().width, 40) << "the fall-back font has the glyph";
    // Letter 0 stays white, and letters 1 and 2 are the same glyph, so red and green must cover
    // equally many pixels.
    label->setLetterColor(1, 1, Red);
    label->setLetterColor(2, 1, Green);
    label->enableOutline(Blue, 2);
    EXPECT_GT(countPixels(Red), 200);
    EXPECT_EQ(countPixels(Red), countPixels(Green));
    EXPECT_GT(countPixels(White), 200);
    EXPECT_GT(countPixels(Blue), 200);

    label->setString("あいうえお。かき");
    label->setDimensions({201, 0});
    // There are no spaces, so the line has to break between characters. Eight glyphs of about 40
    // points need some 320, more than one line of 201 but less than two.
    EXPECT_EQ(label->getLineCount(), 2);
}

TEST_F(DrawingTest, ThePointerIsMappedThroughTheLetterbox)
{
    const View& view = *director().getView();
    // A 640 pixel wide picture in a window of 700 leaves bars of 30. Window y runs down and points
    // run up, so 284 from the top is (1136 - 284) / 2 = 426.
    EXPECT_EQ(view.windowToPoints({30, 1136}), Vec2(0, 0));
    EXPECT_EQ(view.windowToPoints({350, 284}), Vec2(160, 426));
    // The width limits the scale to 2, which gives a height of 960 and bars of (2000 - 960) / 2 =
    // 520.
    EXPECT_EQ(letterbox({640, 2000}, {320, 480}), Rect(0, 520, 640, 960));
}

TEST_F(DrawingTest, AVideoPlaysSeeksAndCompletes)
{
    const std::string file = folder.path() + "clip.mp4";
    // Makes one second of red, then one of blue, with sound throughout. The ffmpeg command must be
    // available, or the assertion on its result ends the test.
    const std::string command =
        "ffmpeg -v error -f lavfi -i 'color=red:s=64x64:d=1[a];color=blue:s=64x64:d=1[b];[a][b]concat' "
        "-f lavfi -i sine=d=2 -pix_fmt yuv420p " +
        file;
    ASSERT_EQ(std::system(command.c_str()), 0);
    using enum VideoPlayer::Event;
    std::vector<VideoPlayer::Event> events;
    auto* video = root->add(VideoPlayer::create(), Anchor::Middle, {0, 0});
    video->onEvent = [&](VideoPlayer::Event event) { events.push_back(event); };
    video->setFullScreen(true);
    video->setFile(file);
    video->play();
    stage.wait(1.5f);
    EXPECT_THAT(stage.pixelAt({160, 284}), IsAbout(Blue));
    // The square picture fills the width of 320 and leaves black above and below.
    EXPECT_EQ(stage.pixelAt({160, 50}), Black);

    video->pauseVideo();
    video->seekTo(0.2f);
    video->play();
    stage.step();
    // Seeking while paused goes back to the red half and sends no event of its own. The remaining
    // 1.8 seconds then run out within the wait.
    EXPECT_THAT(stage.pixelAt({160, 284}), IsAbout(Red));
    stage.wait(2);
    EXPECT_THAT(events, testing::ElementsAre(Playing, Paused, Playing, Completed));
}
