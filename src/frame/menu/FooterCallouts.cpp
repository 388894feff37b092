// The badges on the footer's tabs.

#include "frame/menu/Footer.h"

#include "data/shop/ShopManager.h"
#include "data/social/FriendManager.h"
#include "data/unit/UnitManager.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/menu/MenuUtil.h"

using namespace eng;

namespace {

constexpr const char* kCalloutName = "callOut";

// A count below 1 adds nothing, so a refresh that counts zero just ends with the old badge gone.
// The tab must already have its label, which is looked up by name.
void addCountBadge(Node* tab, int count, const std::string& logLine)
{
    if (count < 1)
        return;
    Util::log(logLine + std::to_string(count));
    // The bounding box is in the tab's coordinates and takes in the label's squeeze, so the badge
    // is centred on the text box as drawn.
    const float x = tab->getChildByName("footerLabel")->getBoundingBox().midX();
    tab->add(MenuUtil::createCalloutBadge(count), Anchor::BottomMiddle, {x, 12})->setName(kCalloutName);
}

} // namespace

void Footer::setupEventCallout(Screen screen, Node* tab)
{
    // Removing the old badge first keeps a second count from being stacked on it.
    tab->removeChildByName(kCalloutName);
    if (screen == Screen::Gacha)
        addGachaCallout(tab, shopManager().getTotalGachaCount());
    else if (screen == Screen::Friend)
        addFriendRequestCallout(tab, static_cast<int>(friendManager().getRequests().size()));
    else if (screen == Screen::Units && unitManager().getActiveEnhancementOverload().id > 0)
        tab->add(Sprite::create("icon_callout.png"), Anchor::Middle, at(1, 1) - Vec2(5, 0));
}

void Footer::addGachaCallout(Node* tab, int count)
{
    addCountBadge(tab, count, "Updating footer gacha number callout... number of gacha: ");
}

void Footer::addFriendRequestCallout(Node* tab, int count)
{
    addCountBadge(tab, count, "Updating footer friend request number callout... number of requests: ");
}

void Footer::refreshCallOut(Screen screen)
{
    Node* tab = getTab(screen);
    // Units is turned away here, so a refresh leaves its mark as it is.
    if (!tab || (screen != Screen::Gacha && screen != Screen::Friend))
        return;
    // This only logs; the removal itself happens in setupEventCallout.
    if (tab->getChildByName(kCalloutName))
        Util::log(screen == Screen::Gacha ? "Deleting existing footer call out of Gacha..."
                                          : "Deleting existing footer call out of Friend...");
    setupEventCallout(screen, tab);
}
