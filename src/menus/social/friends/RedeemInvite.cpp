/*
 * Sends an invite code to the invite manager and reports the outcome. The base class gets its
 * input popup from createInputPopup and the entered code arrives in submit. Success leaves the
 * screen once the popup is done with, while failure keeps it open for another try.
 */
#include "menus/social/friends/RedeemInvite.h"

#include "data/social/InviteManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"
#include "frame/Util.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr std::size_t kCodeLength = 12;

} // namespace

Scene* RedeemInvite::createScene()
{
    return sceneOf(create(), Screen::RedeemInvite);
}

RedeemInvite* RedeemInvite::create()
{
    return make<RedeemInvite>();
}

bool RedeemInvite::init()
{
    return CodeEntryScene::init(Util::LS("REDEEM"));
}

Popup* RedeemInvite::createInputPopup()
{
    // The box hangs from the popup's top and the button from the box. With a button 30 high, its
    // bottom lies 45 below the box, which leaves a gap of 15.
    auto* popup = Popup::create();
    popup->setContentSize(kPanelSize);
    const Node* box = popup->add(createCodeBox(Util::LS("Enter invite code"), kCodeLength), Anchor::Middle,
                                 at(0.5f, 1) - Vec2(0, 2 * kBoxSize.height));
    popup->add(createSubmitButton(Util::LS("REDEEM")), Anchor::BottomMiddle,
               at(0.5f, 0) + Vec2(0, bottomOf(box) - 1.5f * kButtonSize.height));
    return popup;
}

void RedeemInvite::submit(const std::string& code)
{
    const auto onAnswer = [this](const ManagerRequest::Status& status) {
        showLoading(false);
        // The failure branch has to lift the busy state, or the screen would stay busy; the
        // success branch pops the scene instead.
        if (status.ok())
            showPopup(Util::LS("REDEEM"), Util::LS("You've received invitation bonus"), [] { director().popScene(); });
        else
            showPopup(status.title, status.message, [this] { setBusy(false); });
    };
    showLoading(true);
    inviteManager().redeemInvite(code, whileAlive(this, onAnswer));
}
