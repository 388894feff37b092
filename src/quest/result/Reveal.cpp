/*
 * Builds the hidden pictures and the short actions from which reward animations are put together.
 */
#include "quest/result/Reveal.h"

#include "engine/scene/Node.h"

using namespace eng;

Node* addHiddenPicture(Node* holder, Node* picture, Place place, int z)
{
    Node* node = holder->add(picture ? picture : Node::create(), Anchor::Middle, place, z);
    node->setVisible(false);
    return node;
}

Action callIfSet(const std::function<void()>& callback)
{
    // The action keeps its own copy of the callback, which may be empty.
    return act::call([callback] {
        if (callback)
            callback();
    });
}

Action popIn(const Action& appear)
{
    // Shrinks before it appears, then overshoots: 0.2 * 6 = 1.2 times the starting scale, settling
    // at 1.2 * 0.8 = 0.96.
    return act::sequence(act::scaleBy(kInstant, 0.2f), appear, act::scaleBy(0.2f, 6), act::scaleBy(0.1f, 0.8f));
}

Action blinkTwice()
{
    return act::blink(0.6f, 2);
}

Action fadeAndHide(float seconds)
{
    return act::sequence(act::fadeOut(seconds), act::hide());
}
