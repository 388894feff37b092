/*
 * Runs actions on a single node and checks where the node ends up and which steps were heard.
 * Numbered note() steps append to a shared list, so the order of callbacks can be compared as a
 * whole. Time moves only when a test calls stage.wait or stage.step, after the actions have been
 * started.
 */
#include "engine/action/Actions.h"
#include "engine/scene/Layer.h"
#include "tests/support/Stage.h"

#include <gmock/gmock.h>

using namespace eng;
using testing::ElementsAre;

namespace {

struct ActionTest : testing::Test {
    Stage stage;
    Ref<Node> node = stage.show(Node::create());
    std::vector<int> heard;

    Action note(int number)
    {
        return act::call([this, number] { heard.push_back(number); });
    }
};

} // namespace

TEST_F(ActionTest, MovesAddUpAndALoneOneEndsExactly)
{
    node->runAction(act::moveBy(1, {100, 0}));
    node->runAction(act::moveBy(0.5f, {0, 40}));
    stage.wait(0.25f);
    // A push from outside in mid-move must survive, so moves add their share to the current
    // position: 100 + 1000 = 1100.
    node->setPosition(node->getPosition() + Vec2(1000, 0));
    stage.wait(1);
    EXPECT_NEAR(node->getPositionX(), 1100, 0.01);
    EXPECT_NEAR(node->getPositionY(), 40, 0.01);

    node->runAction(act::easeOut(act::moveTo(0.37f, {0.1f, -7.3f}), 3));
    stage.wait(0.4f);
    // Compared without tolerance, because a lone move has to land on its target and not on a
    // rounded sum of steps.
    EXPECT_EQ(node->getPosition(), Vec2(0.1f, -7.3f));
    EXPECT_EQ(node->getActionCount(), 0);
}

TEST_F(ActionTest, EasesFollowTheirCurves)
{
    const Action move = act::moveBy(1, {100, 0});
    // At a quarter of the time, rate 2 gives 0.25² = 0.0625 going in, √0.25 = 0.5 going out, and
    // half of 0.5² = 0.125 for both. The sine curves use the same quarter, as in sin 22.5° =
    // 0.383.
    const std::pair<Action, float> atAQuarter[] = {
        {act::easeIn(move, 2), 6.25f},   {act::easeOut(move, 2), 50},       {act::easeInOut(move, 2), 12.5f},
        {act::easeSineIn(move), 7.612f}, {act::easeSineOut(move), 38.268f}, {act::easeSineInOut(move), 14.645f}};
    for (const auto& [action, x] : atAQuarter) {
        node->stopAllActions();
        node->setPosition(0, 0);
        node->runAction(action);
        stage.wait(0.25f);
        EXPECT_NEAR(node->getPositionX(), x, 0.01);
    }
}

TEST_F(ActionTest, StepsReadTheNodeWhenTheyBegin)
{
    node->setRotation(350);
    // The scale goes 2, 4, 8, because each scaleBy starts from what the node has by then. Rotation
    // takes the short way from 350 to 10 and so ends at 370.
    node->runAction(act::sequence(act::scaleTo(0, 2), act::repeat(act::scaleBy(0.1f, 2), 2),
                                  act::spawn(act::fadeTo(0.1f, 10), act::rotateTo(0.2f, 10), note(1)), note(2)));
    stage.wait(0.4f);
    EXPECT_EQ(node->getScale(), 8);
    EXPECT_EQ(node->getOpacity(), 10);
    EXPECT_EQ(node->getRotation(), 370);
    EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(ActionTest, InstantStepsOutliveRemovalButTimedOnesDoNot)
{
    const Weak<Node> doomed = node->add(Node::create(), Anchor::Middle, centred);
    // note(1) takes no time and still runs in the step that removes the node. The tiny delay after
    // it needs a living node, so neither note(2) nor the later callback is heard.
    doomed->runAction(act::sequence(act::delay(0.1f), act::removeSelf(), note(1), act::delay(0.001f), note(2)));
    doomed->after(0.2f, [&] { heard.push_back(3); });
    stage.wait(1);
    EXPECT_THAT(heard, ElementsAre(1));
    EXPECT_FALSE(doomed);
}

TEST_F(ActionTest, DelaysDueTogetherRunInStartOrder)
{
    auto* other = node->add(Node::create(), Anchor::Middle, centred);
    // Both delays end within the same step. Although note(2) is due earlier, the action started
    // first goes first.
    other->runAction(act::sequence(act::delay(0.01f), note(1)));
    node->runAction(act::sequence(act::delay(0.005f), note(2)));
    other->runAction(note(3));
    stage.step();
    EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

TEST_F(ActionTest, StoppingIsSafeFromInsideAndNotRecursive)
{
    auto* inner = node->add(Node::create(), Anchor::Middle, centred);
    inner->runAction(act::forever(act::sequence(act::delay(0.5f), note(1))), 9);
    // Stopping from within ends the endless action itself and the waiting note(3), but not the
    // child's action, which is heard twice in the first second.
    node->runAction(act::forever(act::sequence(note(2), act::call([&] { node->stopAllActions(); }))));
    node->runAction(act::sequence(act::delay(0.1f), note(3)));
    stage.wait(1);
    EXPECT_TRUE(inner->hasAction(9));
    inner->stopActionByTag(9);
    stage.wait(1);
    EXPECT_THAT(heard, ElementsAre(2, 1, 1));
}
