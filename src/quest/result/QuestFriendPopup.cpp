/*
 * Leads a friend request through a chain of dialogs. startFriendRequest() closes the popup, one
 * dialog asks for confirmation, sendFriendRequest() contacts the server, and a second dialog tells
 * the result; cancelling or closing that result opens the popup again. The owner's close callback
 * is taken off for this round trip and put back by open(), so the owner is not told of the closing
 * in between.
 */
#include "quest/result/QuestFriendPopup.h"

#include "data/goal/GoalManager.h"
#include "data/social/FriendManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "frame/BaseScene.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

// Stands in for the result text when a request was sent. Other text is shown to the player as the
// reason for the failure.
constexpr const char* kSuccess = "success";

/// A button that dismisses its dialog for good and then acts. Only the dialog's first answer counts.
Button* answerButton(Dialog* dialog, ButtonType type, const std::string& textKey, const Popup::Callback& action)
{
    auto* button = textButton(type, Util::LS(textKey));
    onTap(button, [dialog, action] {
        if (!dialog->isOpen())
            return;
        // The dialog stays in the scene for the length of its closing and is removed after that.
        // Its button can still be tapped meanwhile, which is why isOpen() is tested first.
        dialog->close();
        dialog->after(Popup::kScaleTime, [dialog] { dialog->removeFromParent(); });
        action();
    });
    return button;
}

} // namespace

QuestFriendPopup* QuestFriendPopup::create(std::vector<UserUnit> users, std::vector<QuestAllyRewardData> allyRewards)
{
    return make<QuestFriendPopup>(std::move(users), allyRewards);
}

bool QuestFriendPopup::init(std::vector<UserUnit> users, const std::vector<QuestAllyRewardData>& allyRewards)
{
    if (!Popup::init())
        return false;
    users_ = std::move(users);
    // If a uid occurs twice, the later reward replaces the earlier one.
    for (const QuestAllyRewardData& reward : allyRewards)
        pointsByUid_[reward.uid] = reward.gachaPoint;
    setupPopup();
    return true;
}

void QuestFriendPopup::setOnClose(Callback callback)
{
    // Kept apart from the base class's copy, which startFriendRequest() empties.
    ownOnClose_ = callback;
    Popup::setOnClose(std::move(callback));
}

void QuestFriendPopup::open()
{
    Popup::setOnClose(ownOnClose_);
    Popup::open();
}

// Works on a copy of the player's first unit, or on a default one if there are none, so changing
// the owner leaves the stored units as they are.
UserUnit QuestFriendPopup::getDummyUserUnit()
{
    const std::vector<UserUnit> units = unitManager().getUserUnits();
    UserUnit unit = units.empty() ? UserUnit() : units.front();
    unit.owner.name = "Shadow";
    unit.owner.level = 99;
    unit.owner.isFriend = false;
    return unit;
}

void QuestFriendPopup::startFriendRequest(const UserUnit& user, Button* button)
{
    if (!isOpen())
        return;
    // Must come before close(), or the owner would be told that the popup is finished.
    Popup::setOnClose({});
    close();
    tappedButton_ = button;
    openFriendRequestConfirmPopup(user);
}

void QuestFriendPopup::openFriendRequestConfirmPopup(const UserUnit& user)
{
    Dialog* dialog = openDialog(Util::LS("ADD FRIEND?"), localized("invite_friend", {{"%name%", user.owner.name}}));
    dialog->setButtons({answerButton(dialog, ButtonType::Cancel, "CANCEL", whileAlive(this, [this] { open(); })),
                        answerButton(dialog, ButtonType::Confirm, "SEND",
                                     whileAlive(this, [this, user] { sendFriendRequest(user); }))});
}

void QuestFriendPopup::sendFriendRequest(const UserUnit& user)
{
    // With a limit of 50, the fiftieth friend fills the list. The request is then refused here
    // without asking the server.
    if (std::ssize(friendManager().getFriends()) >= userManager().getUserData().maxFriend)
        return openInviteResultPopup(user, Util::LS("FRIENDS LIST IS FULL"));

    // The button becomes active again only on failure, so a sent request cannot be repeated from
    // it. This has to happen before openInviteResultPopup(), which clears tappedButton_.
    const auto onAnswer = [this, user](const ManagerRequest::Data<Value>& answer) {
        if (answer.status.ok())
            goalManager().loadUserGoal(answer.value["user_goal"]);
        else
            tappedButton_->setActive(true);
        openInviteResultPopup(user, answer.status.ok() ? kSuccess : answer.status.message);
    };
    tappedButton_->setActive(false);
    friendManager().sendInvite(user.owner.uid, whileAlive(this, onAnswer));
}

void QuestFriendPopup::openInviteResultPopup(const UserUnit& user, const std::string& result)
{
    tappedButton_ = nullptr;
    const bool sent = result == kSuccess;
    Dialog* dialog = sent ? openDialog(Util::LS("FRIEND REQUEST SENT"),
                                       localized("invite_request_sent", {{"%name%", user.owner.name}}))
                          : openDialog(Util::LS("FRIEND REQUEST FAILED"), result);
    dialog->setButtons(
        {answerButton(dialog, ButtonType::Confirm, sent ? "CONTINUE" : "CLOSE", whileAlive(this, [this] { open(); }))});
}

Dialog* QuestFriendPopup::openDialog(const std::string& title, const std::string& message)
{
    auto* dialog = Dialog::create();
    dialog->setMessage(title, message);
    dialog->setDialogSize(Dialog::kMessageSize);
    // The dialog goes on the screen and not into this popup, which has just been closed.
    if (Node* screen = getParent())
        screen->addChild(dialog, BaseScene::kPopupZ);
    dialog->open();
    return dialog;
}
