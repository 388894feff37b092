// The confirmation that a screen can ask for before the footer or the header takes the player away.

#include "frame/menu/MenuScene.h"

#include "engine/scene/Director.h"
#include "frame/Routes.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/menu/Header.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr int kHitAreaZ = 100;

/// Each tab's hit area is centred at a fraction of the footer's width.
constexpr std::pair<Screen, float> kTabCentres[] = {
    {Screen::Home, 0.08f},   {Screen::Units, 0.25f}, {Screen::Gacha, 0.51f},
    {Screen::Friend, 0.77f}, {Screen::Menu, 0.93f},
};

Size hitAreaSize(Screen screen)
{
    // The sizes are fixed while the centres scale with the footer. At a width of 320 this area
    // spans 108.2 to 218.2, between Units, which ends at 106, and Friend, which starts at 220.4.
    // On a narrower footer the areas move closer and can overlap.
    if (screen == Screen::Gacha)
        return {110, 60};
    return screen == Screen::Shop ? Size(200, 30) : Size(52, 60);
}

} // namespace

// Call it once init has made the footer and the header, since a part that is missing gets no hit
// areas.
void MenuScene::setupLeavePopupNode(const std::string& title, const std::string& message)
{
    if (footer) {
        for (const auto& [screen, x] : kTabCentres)
            footer->add(createLeavePopupNode(screen, title, message), Anchor::Middle, at(x, 0.5f), kHitAreaZ);
    }
    if (header)
        header->add(createLeavePopupNode(Screen::Shop, title, message), Anchor::MiddleLeft, at(0, 0.3f), kHitAreaZ);
}

Node* MenuScene::createLeavePopupNode(Screen screen, const std::string& title, const std::string& message)
{
    auto* area = Node::create(hitAreaSize(screen));
    // The capture copies both texts, because the tap comes long after this call has returned.
    onTap(swallowTouches(area), [=, this] { askBeforeLeaving(screen, title, message); });
    return area;
}

void MenuScene::askBeforeLeaving(Screen screen, const std::string& title, const std::string& message)
{
    // Only stored here; it runs after the player has chosen LEAVE and the screen has slid out.
    Callback leave;
    if (screen == Screen::Shop) {
        playSound(Sfx::ButtonNavigation);
        leave = [] { director().replaceScene(routes().shop()); };
    } else if (footer && footer->getTab(screen)) {
        leave = [this, screen] { footer->clickOnScreen(screen); };
    } else {
        // Without such a tab there is nowhere to go, so neither the backing nor the dialog
        // appears.
        return;
    }
    // CANCEL takes this backing down again.
    showBacking(true);
    createLeavePopup(title, message, leave, screen)->open();
}

Dialog* MenuScene::createLeavePopup(const std::string& title, const std::string& message, const Callback& onLeave,
                                    Screen screen)
{
    // An earlier confirmation goes first, so that leavePopup and the tag refer to a single dialog.
    if (leavePopup)
        leavePopup->removeFromParent();
    auto* dialog = Dialog::create();

    auto* cancel = textButton(ButtonType::Cancel, Util::LS("CANCEL"));
    cancel->setOnTouch([this, dialog] {
        showBacking(false);
        dialog->close();
    });

    auto* leave = textButton(ButtonType::Confirm, Util::LS("LEAVE"));
    // The screen only picks the sound; where LEAVE leads is up to onLeave.
    if (screen == Screen::Shop)
        leave->setSound(Sfx::ButtonNavigation);
    leave->setOnTouch([this, onLeave] {
        if (const Callback cleanUpFirst = getLeaveCleanupFunc())
            cleanUpFirst();
        // Comes after the cleanup. onLeave follows 0.4 seconds later, and the screen is blocked
        // until then.
        slideBackThen(onLeave);
    });

    dialog->setButtons({cancel, leave});
    dialog->setMessage(title, message);
    dialog->setDialogSize(Dialog::kMessageSize);
    dialog->setTag(kLeavePopupTag);
    leavePopup = add(dialog, Anchor::Middle, centred, kPopupZ);
    return dialog;
}

// An override may also return an empty function, which LEAVE skips.
MenuScene::Callback MenuScene::getLeaveCleanupFunc()
{
    return [] { Util::log("over write this to provide leave cnealup", false); };
}
