/*
 * Runs a node through a clipped window in an endless loop. Both ways of making one end in
 * `initWithNode`, which builds the window and puts the node just outside its right edge; the
 * movement starts when the strip enters the stage.
 */
#include "frame/widgets/Telop.h"

#include "engine/action/Actions.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "frame/widgets/GameLabel.h"

using namespace eng;

namespace {

constexpr int kLoopTag = 1;
// Puts the backing behind the moving node, although it is added later.
constexpr int kBackingZ = -1;
constexpr float kSecondsPerPoint = 0.01f;
constexpr float kRestX = 4;
constexpr float kRestSeconds = 5;

} // namespace

Telop* Telop::create(const std::string& text, float width, float height, Color4 backing)
{
    auto* telop = make<Telop>();
    return telop->initWithText(text, width, height, backing) ? telop : nullptr;
}

Telop* Telop::createWithNode(Node* node, float width, float height, Color4 backing)
{
    auto* telop = make<Telop>();
    return telop->initWithNode(node, width, height, backing) ? telop : nullptr;
}

bool Telop::initWithText(const std::string& text, float width, float height, Color4 backing)
{
    return initWithNode(GameLabel::create(text, 13, FontType::Regular), width, height, backing);
}

bool Telop::initWithNode(Node* node, float width, float height, Color4 backing)
{
    if (!node)
        return false;
    setContentSize({width, height});
    auto* window = add(ClippingNode::create(getContentSize()), Anchor::Middle, centred);
    movingNode_ = window->add(node, Anchor::MiddleLeft, at(1, 0.5f));
    if (backing.a != 0)
        window->addChild(ColorLayer::create(backing, getContentSize()), kBackingZ);
    return true;
}

void Telop::onEnter()
{
    Node::onEnter();
    const auto [width, height] = getContentSize();
    const float length = movingNode_->getContentSize().width;
    // A strip 200 wide with a text of 300 takes 2 seconds to come in, rests for 5, and takes 3 to
    // leave. Times grow with the distance, so long and short texts move at about the same speed.
    const auto pass =
        act::sequence(act::place({width, height / 2}), act::moveTo(width * kSecondsPerPoint, {kRestX, height / 2}),
                      act::delay(kRestSeconds), act::moveTo(length * kSecondsPerPoint, {-length, height / 2}));
    // Entering the stage again would otherwise add a second loop pulling at the same node.
    movingNode_->stopActionByTag(kLoopTag);
    movingNode_->runAction(act::forever(pass), kLoopTag);
}
