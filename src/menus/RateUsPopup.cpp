/*
 * Fills an icon dialog with the rating question and two buttons, stacks its parts, and posts the
 * choice. Both answers close the popup before the server replies, so their callbacks must not use
 * the popup. Rating now also holds the menu screen weakly, to cover it while the request runs.
 */
#include "menus/RateUsPopup.h"

#include "data/user/UserManager.h"
#include "engine/scene/Sprite.h"
#include "frame/NativeBridge.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"

using namespace eng;
using ManagerRequest::Status;

namespace {

/// The picture's glow reaches this far under the title and the message.
constexpr float kTitleOverlap = 20;
constexpr float kMessageOverlap = 40;

} // namespace

RateUsPopup* RateUsPopup::create()
{
    return make<RateUsPopup>();
}

bool RateUsPopup::init()
{
    if (!IconDialogPopup::init())
        return false;
    setMessage(Util::LS("YOU LOVE TOLVANE!"), Util::LS("rate_us_message"), "icon_rate_us.png");
    return true;
}

Node* RateUsPopup::createButtons()
{
    auto* later = textButton(ButtonType::Cancel, Util::LS("RATE LATER"));
    onTap(later, [this] { rateLater(); });
    auto* now = textButton(ButtonType::Confirm, Util::LS("RATE NOW"));
    onTap(now, [this] { rateNow(); });
    return rowOf({later, now}, 10);
}

// Shrinks the picture first, as the total height depends on it. With parts of 330 in all, a gap of
// 10 and a topMargin of 20, the height is 330 + 10 + 40 - 20 - 40 = 320. Each part is then placed
// from the bottom of the one above, so the order of the calls matters.
void RateUsPopup::updatePositions()
{
    const float width = getContentSize().width;
    shrinkToWidth(iconSprite, 0.95f * width);
    const float parts = heightOf(titleLabel) + heightOf(iconSprite) + heightOf(messageLabel) + heightOf(button);
    const float height = parts + gap + 2 * topMargin - kTitleOverlap - kMessageOverlap;
    setContentSize({width, height});

    const float middle = width / 2;
    titleLabel->setPosition(middle, height - topMargin);
    iconSprite->setPosition(middle, bottomOf(titleLabel) - heightOf(iconSprite) / 2 + kTitleOverlap);
    messageLabel->setPosition(middle, bottomOf(iconSprite) + kMessageOverlap);
    button->setPosition(middle, bottomOf(messageLabel) - gap);
}

void RateUsPopup::rateLater()
{
    // The flag is true for "later" and false for "now".
    userManager().postUserRate(true, [](const Status& status) {
        Util::log(status.ok() ? "---- post rate later success" : "---- post rate later failed", false);
    });
    close();
}

void RateUsPopup::rateNow()
{
    // The parent is looked up before close(), which takes the popup off it. Under any other kind
    // of parent the tap does nothing.
    const Weak<MenuScene> screen = dynamic_cast<MenuScene*>(getParent());
    if (!screen)
        return;
    close();
    screen->showBacking(true);

    // The store page opens even if the player has moved on by the time of the answer.
    userManager().postUserRate(false, [screen](const Status& status) {
        if (screen)
            screen->showBacking(false);
        if (status.ok())
            NativeBridge::openURL(userManager().getAppUrl());
        else
            Util::log("---- post rate failed", false);
    });
}
