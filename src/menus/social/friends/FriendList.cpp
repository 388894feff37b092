/*
 * Shows the friends as rows with their count beside the title. Removing one takes two steps: a
 * tapped row opens the details, whose UNFRIEND leads to a prompt, and only the prompt's own
 * UNFRIEND sends the request. reloadList renews players and count together.
 */
#include "menus/social/friends/FriendList.h"

#include "data/social/FriendManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/SoundManager.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/popups/Prompts.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/Widgets.h"
#include "menus/social/friends/FriendDetailsPopup.h"

using namespace eng;

Scene* FriendList::createScene()
{
    return sceneOf(create(), Screen::FriendList);
}

FriendList* FriendList::create()
{
    return make<FriendList>();
}

bool FriendList::init()
{
    if (!PlayerListScene::init(Util::LS("FRIENDS LIST")))
        return false;
    const Node* title = subHeader->getChildByName("title");
    // Stays empty until reloadList writes the numbers.
    countLabel_ = subHeader->add(plainLabel("", 16), Anchor::MiddleLeft, {rightOf(title) + 5, title->getPositionY()});
    subHeader->add(createReloadButton(/*silentLog=*/false), Anchor::MiddleRight, at(1, 0.5f));
    return true;
}

void FriendList::onEnter()
{
    PlayerListScene::onEnter();
    // A long press on the leader's icon leaves the screen, which lifts the dimming.
    if (details_ && details_->isOpen())
        showBacking(true);
}

void FriendList::reloadList()
{
    // Assigned before the count is taken, so the label matches the new list.
    players_ = friendManager().getFriends();
    countLabel_->setString(getFriendNumStr(numberOfRows(), userManager().getUserData().maxFriend));
    PlayerListScene::reloadList();
}

std::string FriendList::getFriendNumStr(int count, int capacity)
{
    // 12 friends of 50 read "12/50".
    return format("%d/%d", count, capacity);
}

void FriendList::onPlayerTapped(const FriendInfo& player)
{
    // The callback copies the player, as the reference may not outlive a reload. details_ is weak
    // and does not keep a closed popup alive, hence the null test in onEnter.
    details_ = FriendDetailsPopup::create(player, [this, player] { confirmUnfriend(player); });
    openOnce(this, details_);
}

void FriendList::confirmUnfriend(const FriendInfo& player)
{
    // A uid of zero or less is logged and no prompt appears.
    if (player.uid <= 0)
        return log(format("Something goes wrong, friend's uid is invalid : %d", player.uid));

    const auto cancel = [] { playSound(Sfx::ButtonNegative); };
    const auto unfriend = [this, uid = player.uid] {
        playSound(Sfx::ButtonPositive);
        friendManager().unFriend(uid, awaitLists());
    };
    // The types do not follow the labels: CANCEL is a Normal button, and UNFRIEND has the Cancel
    // type.
    Dialog* prompt = createPrompt(Util::LS("UNFRIEND"), localized("remove message", {{"%userName%", player.name}}),
                                  {{ButtonType::Normal, Util::LS("CANCEL"), {}, cancel},
                                   {ButtonType::Cancel, Util::LS("UNFRIEND"), {}, unfriend}});
    openOnce(this, prompt, kPopupZ);
}
