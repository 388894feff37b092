/*
 * Supplies a SquadLayer as the page for each index, and removes the page's tip when a touch begins
 * or the carousel leaves the screen.
 */
#include "units/squad/SquadCarousel.h"

#include "data/unit/Squad.h"
#include "engine/input/Listener.h"
#include "units/squad/SquadLayer.h"

using namespace eng;

SquadCarousel* SquadCarousel::create()
{
    return make<SquadCarousel>();
}

bool SquadCarousel::init()
{
    // Set first, so that the base init finds the number of pages.
    pageCount_ = Squad::kMaxSquads;
    if (!Carousel::init())
        return false;
    // Wraps the handler that is in place after the base init, and so must follow it.
    getListener()->onBegan = [this, beginSwipe = getListener()->onBegan](const Touch& touch) {
        removeBubble();
        // Only a touch on the page is a swipe; any other belongs to what lies under the finger.
        return beginSwipe(touch);
    };
    return true;
}

void SquadCarousel::onExit()
{
    removeBubble();
    Carousel::onExit();
}

Node* SquadCarousel::createCurrentNode(int index)
{
    return SquadLayer::createWithOrder(index);
}

SquadLayer* SquadCarousel::getCurrentPage() const
{
    // The cast also gives null when there is no current node, which removeBubble relies on.
    return dynamic_cast<SquadLayer*>(getCurrentNode());
}

void SquadCarousel::removeBubble()
{
    const SquadLayer* page = getCurrentPage();
    if (Node* bubble = page ? page->getBubble() : nullptr)
        bubble->removeFromParent();
}
