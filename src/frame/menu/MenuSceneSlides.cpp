// How menu screens slide in and out. Going deeper, the sub-header travels right and the content left; going back, the
// other way.

#include "frame/menu/MenuScene.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/GameLabel.h"

using namespace eng;

namespace {

// The tags let stopSlides find the moves. The fades of the descendants carry neither tag, so
// stopSlides does not look for them.
constexpr int kFadeInTag = 0;
constexpr int kFadeOutTag = 1;

// The move is relative: two slides running on one node add up.
Action slide(float duration, Vec2 by)
{
    return act::easeInOut(act::moveBy(duration, by), 2);
}

std::vector<Node*> descendantsOf(const Node* node)
{
    std::vector<Node*> descendants;
    Util::getDescendantNode(node, descendants);
    return descendants;
}

} // namespace

void MenuScene::runFadeInAction(Node* node, Vec2 from, Vec2 by, float duration)
{
    if (!node)
        return;
    // Since the slide is relative, the node ends at `from` plus `by`: from 320 by -160 it comes to
    // rest at 160.
    node->setPosition(from);
    node->setCascadeOpacity(true);
    node->setOpacity(0);
    node->runAction(act::spawn(slide(duration, by), act::fadeIn(duration)), kFadeInTag);
    // The descendants are gathered once, so a node added during the slide does not take part in
    // the fade.
    for (Node* descendant : descendantsOf(node)) {
        descendant->setCascadeOpacity(true);
        descendant->setOpacity(0);
        descendant->runAction(act::fadeIn(duration));
    }
}

// Starts from wherever the node is and does not put it back afterwards; the next slideIn gives it
// a new x.
void MenuScene::runFadeOutAction(Node* node, Vec2 by, float duration)
{
    if (!node)
        return;
    node->setCascadeOpacity(true);
    node->runAction(act::spawn(act::fadeOut(duration), slide(duration, by)), kFadeOutTag);
    for (Node* descendant : descendantsOf(node)) {
        descendant->setCascadeOpacity(true);
        // Other kinds of node get no fade of their own, only the cascade from their parents.
        if (dynamic_cast<Sprite*>(descendant) || dynamic_cast<GameLabel*>(descendant))
            descendant->runAction(act::fadeOut(duration));
    }
}

void MenuScene::slideIn(Node* node, float fromX, float duration) const
{
    if (!node)
        return;
    const float middle = getContentSize().width / 2;
    // In a width of 320, a start at 0 moves by 160 and one at 320 by -160, both to 160. A start
    // further out, such as -160, needs a second slide to get there.
    runFadeInAction(node, {fromX, node->getPositionY()}, {fromX < middle ? middle : -middle, 0}, duration);
}

void MenuScene::stopSlides(Node* node)
{
    for (const int tag : {kFadeInTag, kFadeOutTag}) {
        // Several slides with one tag can be running, as when MenuListScene starts two, so this
        // repeats until none is left.
        while (node && node->hasAction(tag))
            node->stopActionByTag(tag);
    }
}

void MenuScene::fadeInElements()
{
    slideIn(subHeader, 0, kSubHeaderSlideInTime);
    slideIn(shownFluidLayer(), getContentSize().width);
}

void MenuScene::fadeBackElements()
{
    // Stopping has to come before the new slides, which use the same tag and would be ended with
    // the old ones.
    stopSlides(subHeader);
    stopSlides(shownFluidLayer());
    slideIn(subHeader, getContentSize().width, kSubHeaderSlideInTime);
    slideIn(shownFluidLayer(), 0);
}

void MenuScene::fadeOutElements()
{
    if (subHeader)
        runFadeOutAction(subHeader, {subHeader->getContentSize().width, 0}, kSlideTime);
    // The content travels only half a screen, from 160 to 0 in a width of 320, and the fade hides
    // it.
    runFadeOutAction(shownFluidLayer(), {-getContentSize().width / 2, 0}, kSlideTime);
}

void MenuScene::fadePopElements()
{
    if (subHeader)
        runFadeOutAction(subHeader, {-subHeader->getContentSize().width, 0}, kSlideTime);
    runFadeOutAction(shownFluidLayer(), {getContentSize().width / 2, 0}, kSlideTime);
}

// The default delay equals the slide's length; a shorter one lets `next` run before the slide has
// ended.
void MenuScene::slideOutThen(Callback next, float delay)
{
    blockEventFor(delay, std::move(next));
    fadeOutElements();
}

// The default delay leaves 0.1 seconds between the end of the slide and `next`.
void MenuScene::slideBackThen(Callback next, float delay)
{
    blockEventFor(delay, std::move(next));
    fadePopElements();
}

void MenuScene::slideOutAndPush(SceneFactory createNext)
{
    // The factory is moved into the callback because this function returns before the scene is
    // made.
    slideOutThen([createNext = std::move(createNext)] { director().pushScene(createNext()); });
}

void MenuScene::slideBackAndPop()
{
    slideBackThen([] { director().popScene(); });
}
