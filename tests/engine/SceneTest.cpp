/*
 * Drives nodes, scenes, touches and edit boxes on a simulated stage and checks what they report.
 * Handlers and scene hooks append to the fixture's shared `heard` list, so comparing the whole
 * list checks the order of calls as well as which calls happened. The director counts a pushed
 * scene at once but enters and leaves scenes only on a later frame, so a test has to step or wait
 * before it looks at the result.
 */
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/NineSlice.h"
#include "engine/ui/EditBox.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

using namespace eng;
using testing::ElementsAre;

namespace {

struct SceneTest : testing::Test {
    Stage stage;
    std::vector<std::string> heard;

    struct LoggingScene : Scene {
        // Must be set before the scene is shown: both hooks call it unchecked, and an empty
        // std::function throws when called.
        std::function<void(const char*)> note;
        void onEnter() override
        {
            Scene::onEnter();
            note("+");
        }
        void onExit() override
        {
            Scene::onExit();
            note("-");
        }
    };

    Scene* scene(const std::string& name)
    {
        auto* made = make<LoggingScene>();
        // The name is copied into the closure, which outlives this call. Entering "root" logs
        // "+root", leaving it "-root".
        made->note = [this, name](const char* sign) { heard.push_back(sign + name); };
        return made;
    }

    // Logs the touch-down only. A test that wants a later phase sets it on the returned listener.
    TouchListener* listen(Node* node, const std::string& name, bool swallow = false)
    {
        auto* listener = node->listenToTouches(swallow);
        listener->onBegan = [this, name](const Touch&) {
            heard.push_back(name);
            return true;
        };
        return listener;
    }

    // No size is given, yet these nodes hear touches, so a listener is not limited to the box of
    // its node.
    static Node* child(Node* parent, int z = 0) { return parent->add(Node::create(), Anchor::BottomLeft, {0, 0}, z); }

    // Scenes still on the stack log into `heard` when they exit, so they have to go while the
    // fixture is alive.
    void TearDown() override { director().clear(); }
};

} // namespace

TEST_F(SceneTest, TransformsComposeAndSingularNodesAreNeverHit)
{
    auto* panel = stage.show(Layer::create())->add(Node::create({100, 50}), Anchor::Middle, centred);
    auto* corner = panel->add(Node::create({10, 10}), Anchor::TopRight, at(1, 1));
    // The 100x50 panel is centred on (160, 284), so its top right corner is (210, 309) and the
    // 10x10 child starts at (200, 299).
    EXPECT_EQ(corner->getWorldBoundingBox(), Rect(200, 299, 10, 10));

    // A negative scale mirrors the panel, but its box keeps a positive size. The child's centre,
    // 45 right of the middle and 20 above it, moves to 90 left and 40 above: (70, 324).
    panel->setScale(-2, 2);
    EXPECT_EQ(panel->getBoundingBox(), Rect(60, 234, 200, 100));
    EXPECT_TRUE(corner->hitTest({70, 324}));

    panel->setScale(1);
    panel->setRotation(90);
    // A clockwise quarter turn takes the offset (45, 20) to (20, -45), which is (180, 239).
    EXPECT_TRUE(corner->hitTest({180, 239})) << "turns are clockwise";

    // A zero scale has no inverse, so no point can be mapped back into the panel or its child.
    // Even the panel's centre has to miss.
    panel->setScale(0);
    EXPECT_FALSE(panel->hitTest({160, 284}));
    EXPECT_FALSE(corner->hitTest({160, 284}));
}

TEST_F(SceneTest, OnlyTheFinalTopSceneIsEntered)
{
    stage.show(scene("root"));
    // Both changes fall before the next frame, so "skipped" is replaced without having been
    // entered.
    director().pushScene(scene("skipped"));
    director().replaceScene(scene("second"));
    EXPECT_EQ(director().getStackDepth(), 2);
    stage.step();
    const Weak<Scene> second = director().getRunningScene();
    director().pushScene(scene("third"));
    stage.step();
    director().popToRootScene();
    stage.step();
    EXPECT_THAT(heard, ElementsAre("+root", "-root", "+second", "-second", "+third", "-third", "+root"));
    // Popping to the root drops "second" from the middle of the stack without entering it again,
    // and nothing else keeps it alive.
    EXPECT_FALSE(second);
}

TEST_F(SceneTest, ACoveredSceneWaitsAndASecondEntryDoublesNothing)
{
    auto* node = stage.show(Node::create());
    int ticks = 0;
    node->schedule("tick", 0, [&](float) { ++ticks; });
    node->after(0.5f, [&] { heard.push_back("delay"); });
    node->listenTo("ping", [&] { heard.push_back("ping"); });
    Events::listen("ping", [&] { heard.push_back("global"); });
    director().pushScene(Scene::create());
    stage.wait(1);
    Events::dispatch("ping");
    // The push takes effect in the first frame of the wait, after one tick. While covered, the
    // node gets no ticks, its delay stands still and it misses the "ping" that the global listener
    // hears.
    EXPECT_EQ(ticks, 1);

    director().popScene();
    stage.step();
    // The node is already running, so this is a second entry. Had it registered the schedule
    // twice, the next second would add 120 ticks instead of 60.
    node->onEnter();
    stage.wait(1);
    Events::dispatch("ping");
    EXPECT_EQ(ticks, 61);
    EXPECT_THAT(heard, ElementsAre("global", "delay", "ping", "global"));
}

TEST_F(SceneTest, TouchesGoFrontToBackUntilSwallowed)
{
    auto* root = stage.show(Node::create());
    listen(root, "root");
    listen(child(root, -2), "never");
    listen(child(root, -1), "behind", true);
    auto* top = child(root, 5);
    listen(top, "top");
    listen(child(root), "first");
    // The start stays where the finger came down while the location follows it.
    listen(child(root), "second")->onEnded = [&](const Touch& touch) {
        EXPECT_EQ(touch.start, Vec2(1, 2));
        EXPECT_EQ(touch.location, Vec2(30, 40));
        heard.push_back("ended");
    };
    listen(child(top), "inner");
    // Hiding a node does not silence it or its child: "inner" and "top" are still expected.
    top->setVisible(false);

    stage.drag({1, 2}, {30, 40});
    // Children come before their parent, a later sibling before an earlier one of the same z, and
    // children with a negative z after the parent. "behind" swallows the touch, so "never" is not
    // reached, but "second" still gets its end.
    EXPECT_THAT(heard, ElementsAre("inner", "top", "second", "first", "root", "behind", "ended"));
}

TEST_F(SceneTest, HandlersMayChangeAnything)
{
    auto* root = stage.show(Node::create());
    const Weak<Node> removed = child(root);
    listen(removed, "removed");
    auto* listener = child(root)->listenToTouches(false);
    // The handler clears itself and removes its own node while it runs, so the caller has to keep
    // the closure alive. The 40 characters are too long for a string's inline buffer in the common
    // libraries, so `word` also tests memory owned by the closure.
    listener->onBegan = [&, listener, word = std::string(40, 'x')](const Touch&) {
        listener->onBegan = nullptr;
        root->removeAllChildren();
        listen(root, "late")->onEnded = [&](const Touch&) { heard.push_back("late end"); };
        heard.push_back(word.substr(0, 1));
        return true;
    };
    stage.tap(Vec2(5, 5));
    // "removed" was still waiting for this touch when it was deleted, and "late" joined in the
    // middle of it; neither may hear the beginning or the end.
    EXPECT_THAT(heard, ElementsAre("x"));
    EXPECT_FALSE(removed);
}

TEST_F(SceneTest, TheParentHookMayAddSiblings)
{
    struct Popup : Node {
        // Adds a sibling while the parent is still inside addChild. The sibling copies this node's
        // z, so the z has to be set before the hook runs.
        void setParent(Node* parent) override
        {
            Node::setParent(parent);
            if (parent)
                parent->addChild(Node::create(), getZOrder(), 7);
        }
    };
    auto* root = stage.show(Node::create());
    root->addChild(make<Popup>(), 1500);
    ASSERT_TRUE(root->getChildByTag(7));
    EXPECT_EQ(root->getChildByTag(7)->getZOrder(), 1500);
    EXPECT_TRUE(root->getChildByTag(7)->isRunning());
}

TEST_F(SceneTest, AnEditBoxFiltersWhatIsTyped)
{
    const struct {
        EditBox::Mode mode;
        const char* typed;
        const char* kept;
    } cases[] = {{EditBox::Mode::Any, "añ日本語です", "añ日本"},
                 {EditBox::Mode::AllCapitals, "a1\nb", "A1B"},
                 {EditBox::Mode::CapitalSentences, "nova", "Nova"},
                 {EditBox::Mode::Numeric, "1x-2", "12"}};
    for (const auto& [mode, typed, kept] : cases) {
        auto* layer = stage.show(Layer::create());
        auto* box =
            layer->add(EditBox::create({200, 30}, nullptr, "fonts/TitilliumWeb-Bold.ttf"), Anchor::Middle, centred);
        box->setMode(mode);
        // The limit counts characters, not bytes: "añ日本" takes nine bytes in UTF-8 and still fits.
        box->setMaxLength(4);
        box->onReturn = [&] { heard.push_back(box->getText()); };
        // The box has no focus yet, so this 9 must not turn up in its text.
        stage.type("9");
        stage.tap(box);
        stage.type(typed);
        EXPECT_EQ(box->getText(), kept);
        // Takes off a whole character however many bytes it has, so "añ日本" becomes "añ日".
        Input::key(Key::Backspace);
        stage.pressReturn();
        EXPECT_FALSE(box->hasFocus());
    }
    EXPECT_THAT(heard, ElementsAre("añ日", "A1", "Nov", "1"));
}
