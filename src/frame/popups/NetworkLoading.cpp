/*
 * Builds a popup of fixed size around a single centred line of text.
 */
#include "frame/popups/NetworkLoading.h"

#include "frame/widgets/GameLabel.h"

using namespace eng;

NetworkLoading* NetworkLoading::create()
{
    return make<NetworkLoading>();
}

bool NetworkLoading::init()
{
    if (!Popup::init())
        return false;
    setContentSize({kDefaultSize.width, 50});
    // Replaces the screen-centre position from Popup::init; 150 is the height of the box's middle.
    setPosition(visibleSize().width / 2, 150);
    add(GameLabel::create("Network Loading...", 14, FontType::Plain, true, {}, HAlign::Centre, VAlign::Centre),
        Anchor::Middle, centred);
    return true;
}
