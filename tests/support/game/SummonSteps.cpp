/*
 * Works the summon machine by hand: slideIntoMachine drags the item into it, and
 * tapThroughNewUnits then waits for the machine to go and taps the presentations away.
 */
#include "tests/support/game/SummonSteps.h"

#include "shop/summon/GachaAnimation.h"
#include "units/UnitAcquireAnimation.h"

using namespace eng;

Vec2 slideIntoMachine(Journey& game)
{
    game.waitFor<GachaAnimation>();
    // The item's position is read only after the slide, as a drag begun earlier would start from a
    // place it has already left.
    game.wait(MenuScene::kSlideTime + 0.1f);
    const Node* prism = game.find(GachaAnimation::getAnimationGachaItem(PriceType::WalletPoint));
    const Node* item = prism ? prism : game.waitFor(GachaAnimation::getAnimationGachaItem(PriceType::GachaPoint));
    const Vec2 from = item->getWorldBoundingBox().centre();
    // The drop point keeps the item's x, so the drag is vertical. On a screen 480 high it ends at
    // 240 - 80 = 160.
    const Vec2 socket{from.x, visibleSize().height / 2 - 80};
    game.drag(from, socket);
    return socket;
}

void tapThroughNewUnits(Journey& game)
{
    constexpr int kMostTaps = 200;
    game.waitUntil("the machine to finish", [&] { return !game.first<GachaAnimation>(); });
    // No presentation means no taps.
    for (int taps = 0; taps < kMostTaps && game.first<UnitAcquireAnimation>(); ++taps)
        game.tap(Vec2(5, visibleSize().height / 2));
}
