/*
 * Runs the engine for a test by turning frames on a frozen clock. Input calls pass a touch or key
 * to the engine and then go through `step`, which lets background work finish, moves the clock on
 * and turns the frame, so waits are counted in frames. Queries walk the running scene in drawing
 * order and look at what is visible at that moment. Time limits that run out end in `fail`, which
 * throws with a description of the scene.
 */
#include "tests/support/Stage.h"

#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Workers.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/media/Audio.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <cxxabi.h>

using namespace eng;

namespace {

// Rounds up, less a thousandth of a frame so that float error adds no extra one: 0.2 s is 12
// frames, 0.37 s is 22.2 and so 23.
int framesIn(float seconds)
{
    return static_cast<int>(std::ceil(seconds / Stage::kFrame - 0.001f));
}

// Lists nodes in drawing order, relying on children being sorted by z order: those below 0 come
// before their parent, the others after it. Children at -1, 0 and 2 give -1, parent, 0, 2.
void collect(Node* node, std::vector<Node*>& into)
{
    const auto& children = node->getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child)
        collect(*child, into);
    into.push_back(node);
    for (; child != children.end(); ++child)
        collect(*child, into);
}

/// A label's text or a picture's file name.
std::string contentOf(const Node* node)
{
    if (const auto* label = dynamic_cast<const Label*>(node))
        return label->getString();
    if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->getTexture())
        return sprite->getTexture()->name();
    if (const auto* slices = dynamic_cast<const NineSlice*>(node))
        return slices->getTexture()->name();
    return {};
}

bool matches(std::string_view query, std::string_view text)
{
    // A lone "*" counts as a start only, or the length below would wrap around. It leaves an empty
    // query, which matches everything. "*abc*" is cut to "abc" and may stand anywhere.
    const bool anyStart = query.starts_with('*'), anyEnd = query.size() > 1 && query.ends_with('*');
    query = query.substr(anyStart, query.size() - anyStart - anyEnd);
    if (anyStart && anyEnd)
        return text.find(query) != text.npos;
    return anyStart ? text.ends_with(query) : anyEnd ? text.starts_with(query) : text == query;
}

bool isSeen(const Node* node)
{
    // A node scaled to 0 has no inverse transform. One that is partly off the screen counts as
    // long as its centre is on it.
    return node->isVisibleInTree() && node->getDisplayedColor().a > 0 && node->getWorldTransform().inverse() &&
           Rect({}, visibleSize()).contains(node->getWorldBoundingBox().centre());
}

int depthOf(const Node* node)
{
    return node->getParent() ? 1 + depthOf(node->getParent()) : 0;
}

} // namespace

Stage::Stage(Size frame)
{
    // SDL reads these when it starts, so they come before the view is created. The last argument
    // of 1 replaces an existing value, while the 0 further down respects one.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Tests run side by side, and hardly draw.
    setenv("LP_NUM_THREADS", "0", 0);
    setDeviceLanguage("en");
    Clock::freezeAt(kStartTime);
    Clock::fixRandomSeed(1);
    if (Files::writablePath().empty())
        Files::setWritablePath(folder_.path());
    // A view that is already set is kept, so `frame` gives the size only of a view created here.
    if (!director().getView())
        director().setView(View::create("Tolvane", frame));
    // 640 by 1136 has a ratio of 1.775 and gets 320 by 568 points; 640 by 960 is exactly 1.5 and
    // gets 480.
    director().getView()->setDesignSize({320, frame.height / frame.width > 1.5f ? 568 : 480});
    // The callback captures this Stage, so the destructor has to remove it.
    Audio::observeEffects([this](const std::string& file) { sounds_.push_back(file); });
}

Stage::~Stage()
{
    // Any touch is cancelled while the scene still stands. Assets are checked last, so those asked
    // for during the shutdown count too.
    Input::touchCancelled();
    shutDown();
    Audio::observeEffects(nullptr);
    checkAssets();
}

void Stage::checkAssets() const
{
    // Expectations report every missing name, and unlike an exception they may be used in the
    // destructor, which calls this.
    for (const std::string& name : MissingAssets::take())
        EXPECT_TRUE(expectedMissing_.contains(name)) << "Missing asset: " << name;
}

void Stage::showNode(Node* node)
{
    auto* scene = dynamic_cast<Scene*>(node);
    if (!scene) {
        scene = Scene::create();
        scene->addChild(node);
    }
    // The step afterwards means that the scene has had its first frame when the caller goes on.
    director().replaceScene(scene);
    step();
}

void Stage::settle()
{
    if (!Workers::waitUntilIdle(std::chrono::minutes(2)))
        fail("Background work never ended");
}

void Stage::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Finished work is in before the frame begins, and the clock moves first so that the frame
        // sees its new time. Time passes and `frameStepped` runs even while the director is not
        // animating.
        settle();
        Clock::advance(kFrame);
        frameStepped();
        if (director().isAnimating())
            turnFrame();
    }
}

void Stage::turnFrame()
{
    director().step(kFrame);
}

void Stage::wait(float seconds)
{
    step(framesIn(seconds));
}

void Stage::waitUntil(const std::string& what, const std::function<bool()>& condition, float limit)
{
    // Tests the condition before each step and once more after the last: a limit of 1 s allows 60
    // steps and 61 tests. A condition that already holds costs no frame.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left == 0)
            fail("Waited in vain for " + what);
        step();
    }
}

std::vector<Node*> Stage::nodes() const
{
    std::vector<Node*> list;
    if (Scene* scene = director().getRunningScene())
        collect(scene, list);
    return list;
}

std::vector<Node*> Stage::findAll(const std::string& query) const
{
    auto list = nodes();
    std::erase_if(list, [&](const Node* node) {
        // A name has to match whole; "*" works only on texts and file names.
        return !((node->getName() == query || matches(query, contentOf(node))) && isSeen(node));
    });
    return list;
}

Node* Stage::find(const std::string& query) const
{
    const auto list = findAll(query);
    return list.empty() ? nullptr : list.back();
}

Node* Stage::waitFor(const std::string& query, float limit)
{
    waitUntil(
        '"' + query + '"', [&] { return sees(query); }, limit);
    // No frame passes between the successful test and this search, so it finds the node again.
    return find(query);
}

void Stage::waitUntilGone(const std::string& query, float limit)
{
    waitUntil(
        '"' + query + "\" to go", [&] { return !sees(query); }, limit);
}

void Stage::press(Vec2 point)
{
    // The position is remembered because `moveTo` starts from it and `release` lifts there.
    Input::touchBegan(finger_ = point);
    step();
}

void Stage::moveTo(Vec2 point, float seconds)
{
    const Vec2 from = finger_;
    const int frames = std::max(1, framesIn(seconds));
    for (int i = 1; i <= frames; ++i) {
        // The last frame uses the target itself, free of interpolation error. At least one frame
        // is made, so a move of 0 s still arrives.
        Input::touchMoved(finger_ = i == frames ? point : lerp(from, point, static_cast<float>(i) / frames));
        step();
    }
}

void Stage::release()
{
    Input::touchEnded(finger_);
    step();
}

void Stage::tap(Vec2 point)
{
    press(point);
    release();
    wait(0.37f);
}

Vec2 Stage::restingCentre(Node* node)
{
    if (!node)
        fail("There is no node to touch");
    // Keeps the node alive, as the frames stepped below may remove it from the scene.
    const Ref<Node> held = node;
    // Something that bobs for ever is touched where it is after a while.
    constexpr int stillFrames = 6, mostFrames = 120;
    Rect box = node->getWorldBoundingBox();
    for (int still = 0, waited = 0; still < stillFrames && waited < mostFrames; ++waited) {
        step();
        // Stores the new box and compares the old one with it; any movement starts the count
        // again. Six unmoved frames in a row mean rest, and after 120 frames, 2 s, the latest box
        // is used regardless.
        still = std::exchange(box, node->getWorldBoundingBox()) == node->getWorldBoundingBox() ? still + 1 : 0;
    }
    return box.centre();
}

void Stage::tap(Node* node)
{
    tap(restingCentre(node));
}

void Stage::tapUntil(const std::string& query, const std::function<bool()>& condition, float limit)
{
    const double deadline = Clock::monotonic() + limit;
    while (!condition()) {
        if (Clock::monotonic() > deadline)
            fail("Tapping \"" + query + "\" led nowhere");
        // Aims at where the node is now, without waiting for it to rest. A tap takes 25 frames,
        // one each for press and release and 23 of waiting, and the condition is tested only
        // between taps.
        if (const Node* node = find(query))
            tap(node->getWorldBoundingBox().centre());
        else
            step();
    }
}

void Stage::hold(Node* node, float seconds)
{
    press(restingCentre(node));
    wait(seconds);
    release();
}

void Stage::drag(Vec2 from, Vec2 to, float seconds)
{
    press(from);
    moveTo(to, seconds);
    release();
}

void Stage::type(const std::string& text)
{
    Input::text(text);
    step();
}

void Stage::pressReturn()
{
    Input::key(Key::Return);
    step();
}

void Stage::pressBack()
{
    Input::key(Key::Back);
    step();
}

Screenshot Stage::capture()
{
    // Stepping does not draw, so the picture has to be made here first.
    director().draw();
    return director().getView()->capture();
}

Color3 Stage::pixelAt(Vec2 point)
{
    const Screenshot shot = capture();
    const View& view = *director().getView();
    const Vec2 pixel = view.getViewport().origin + point * view.getScale();
    // Points count upwards from the bottom, picture rows downwards from the top: in a picture 1136
    // high, y 0 is row 1135.
    const int row = shot.height - 1 - static_cast<int>(pixel.y);
    return shot.pixels.at(static_cast<std::size_t>(row * shot.width + static_cast<int>(pixel.x))).rgb();
}

void Stage::screenshot(const std::string& name)
{
    const char* folder = std::getenv("TOLVANE_SHOTS");
    if (!folder)
        return;
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(capture().savePng(std::string(folder) + "/" + name + ".png"));
}

std::string Stage::typeName(const std::type_info& type)
{
    // The demangled name is allocated with malloc, so it is released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name.get();
}

std::string Stage::describe() const
{
    std::string text;
    for (const Node* node : nodes()) {
        const bool plainPicture = dynamic_cast<const Sprite*>(node) || dynamic_cast<const NineSlice*>(node);
        // Sprites and nine-slices more than three levels below the root are left out; other
        // visible nodes are listed at any depth.
        if (!isSeen(node) || (plainPicture && depthOf(node) > 3))
            continue;
        const Vec2 centre = node->getWorldBoundingBox().centre();
        // Pads an empty string to the node's depth, which indents by one space a level.
        text += format("%*s%s", depthOf(node), "", typeName(typeid(*node)).c_str());
        if (!node->getName().empty())
            text += " #" + node->getName();
        if (node->getTag() != Node::kNoTag)
            text += format(" tag %d", node->getTag());
        if (const auto content = contentOf(node); !content.empty())
            text += " \"" + content + '"';
        text += format(" (%.0f, %.0f)\n", centre.x, centre.y);
    }
    return text;
}

void Stage::fail(const std::string& why)
{
    // Taken before the throw, while the scene is still as it was at the failure.
    screenshot("failure");
    throw std::runtime_error(why + ". On screen:\n" + describe());
}
