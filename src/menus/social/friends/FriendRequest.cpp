/*
 * Lets the player accept or decline incoming friend requests. reloadList copies the requests from
 * the friend manager into players_, which feeds the rows. A tapped row opens a prompt whose choice
 * goes through respond, which checks it, to sendRespond, which sends it. Declining all skips those
 * checks and uses awaitLists from the base class. Either way the answer's lists go into the friend
 * manager before reloadList reads them back.
 */
#include "menus/social/friends/FriendRequest.h"

#include "data/goal/GoalManager.h"
#include "data/social/FriendManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Log.h"
#include "engine/core/Value.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/popups/Dialog.h"
#include "frame/popups/Prompts.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

// Marks a FriendInfo that carries no invite; respond sends nothing for it.
constexpr int kNoInvite = -1;

// The comparison is strict: with a maximum of 30, 29 friends leave room and 30 do not.
bool hasRoomForAFriend()
{
    return std::ssize(friendManager().getFriends()) < userManager().getUserData().maxFriend;
}

} // namespace

Scene* FriendRequest::createScene()
{
    return sceneOf(create(), Screen::FriendRequest);
}

FriendRequest* FriendRequest::create()
{
    return make<FriendRequest>();
}

bool FriendRequest::init()
{
    if (!PlayerListScene::init(Util::LS("FRIEND REQUESTS")))
        return false;
    // The offset is measured from the back button, so the base init has to run first.
    subHeader->add(createReloadButton(/*silentLog=*/true), Anchor::MiddleLeft,
                   at(0, 0.5f) + Vec2(widthOf(getBackButton()) + 2, 0));
    declineAllButton_ = subHeader->add(textButton(ButtonType::Cancel, Util::LS("DECLINE ALL"), {82, kSubHeaderHeight}),
                                       Anchor::MiddleRight, at(1, 0.5f));
    onTap(declineAllButton_, [this] { openOnce(this, getDeclineAllDialog()); });
    return true;
}

void FriendRequest::reloadList()
{
    // players_ is replaced before the base class reloads, because numberOfRows and cellForIndex
    // read it.
    players_ = friendManager().getRequests();
    declineAllButton_->setActive(!players_.empty());
    footer->refreshCallOut(Screen::Friend);
    PlayerListScene::reloadList();
}

void FriendRequest::onPlayerTapped(const FriendInfo& player)
{
    openOnce(this, getConfirmDialog(player));
}

// CANCEL has no handler and leaves the request unanswered. The handlers hold their own copy of the
// request, since players_ may be replaced while the dialog is open.
Dialog* FriendRequest::getConfirmDialog(const FriendInfo& request)
{
    constexpr Size size{85, 30};
    const auto decline = [this, request] { respond(request, FriendManager::INVITE_DECLINED); };
    const auto accept = [this, request] { respond(request, FriendManager::INVITE_ACCEPTED); };
    return createPrompt(Util::LS("ACCEPT FRIEND REQUEST?"),
                        localized("approval message", {{"%userName%", request.name}}),
                        {{ButtonType::Secondary, Util::LS("CANCEL"), size},
                         {ButtonType::Cancel, Util::LS("DECLINE"), size, decline},
                         {ButtonType::Confirm, Util::LS("ACCEPT"), size, accept}});
}

Dialog* FriendRequest::getDeclineAllDialog()
{
    constexpr Size size{90, 30};
    const Placeholder count{"%requestNum%", players_.size()};
    const std::string message =
        players_.size() == 1 ? localized("decline message", {count}) : localized("decline all messages", {count});
    // awaitLists shows the loading screen as soon as it is called, so it is called inside the
    // handler, once the player has confirmed.
    const auto declineAll = [this] { friendManager().declineAll(awaitLists()); };
    return createPrompt(Util::LS("DECLINE ALL"), message,
                        {{ButtonType::Cancel, Util::LS("CANCEL"), size},
                         {ButtonType::Normal, Util::LS("DECLINE ALL"), size, declineAll}});
}

void FriendRequest::respond(const FriendInfo& request, const std::string& response)
{
    // A full friend list stops an acceptance but not a decline, which needs no room.
    if (request.inviteIdx == kNoInvite)
        log("Something goes wrong, invite ID is not set about this sender!");
    else if (response == FriendManager::INVITE_ACCEPTED && !hasRoomForAFriend())
        showPopup(Util::LS("Error"), "The number of friends reaches max.");
    else
        sendRespond(request, response);
}

void FriendRequest::sendRespond(const FriendInfo& request, const std::string& response)
{
    const bool accepted = response == FriendManager::INVITE_ACCEPTED;
    const Placeholder name{"%name%", request.name};
    // Accepted and name are captured by value because the answer comes after the references passed
    // in may have ended.
    const auto onAnswer = [this, accepted, name](const ManagerRequest::Data<Value>& answer) {
        showLoading(false, false, true);
        if (!answer.status.ok())
            return showPopup(accepted ? Util::LS("ADDING FRIEND FAILED") : Util::LS("Error"), answer.status.message);

        // The friend map has to be stored before reloadList, which takes the remaining requests
        // from the manager.
        friendManager().setFriendMap(answer.value);
        goalManager().loadUserGoal(answer.value["user_goal"]);
        reloadList();
        if (accepted)
            showPopup(Util::LS("FRIEND ADDED"), localized("friend_added", {name}), {}, Util::LS("CONTINUE"));
        else
            showPopup(Util::LS("INVITE DECLINED"), localized("invite_declined", {name}), {}, Util::LS("CONTINUE"));
    };
    showLoading(true);
    friendManager().respondInvite(request.inviteIdx, response, whileAlive(this, onAnswer));
}
