/*
 * Builds the rows and the server round trips shared by lists of other players. Subclasses fill
 * players_ in reloadList and decide in onPlayerTapped what a tap does. Both sync and awaitLists
 * end a successful request by calling reloadList, so the subclass picks up the manager's new data.
 */
#include "menus/social/friends/PlayerListScene.h"

#include "data/social/FriendManager.h"
#include "engine/core/Value.h"
#include "frame/Util.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

bool PlayerListScene::init(const std::string& title)
{
    if (!MenuListScene::init())
        return false;
    addBackgroundImage("bg.png");
    addSubHeader(title, /*withBackButton=*/true, /*withBacking=*/false);
    return true;
}

Node* PlayerListScene::cellForIndex(int index)
{
    // at() throws for an index outside players_. The tap handler copies the player, so it does not
    // depend on the vector after a reload.
    const FriendInfo& player = players_.at(index);
    Button* panel = UnitUtil::getUnitInfoPanel(player, 0, ButtonType::Panel);
    onTap(panel, [this, player] { onPlayerTapped(player); });
    // The extra 5 units of height leave 2.5 above and below the centred panel.
    Node* row = Node::create(panel->getContentSize() + Size(0, 5));
    row->add(panel, Anchor::Middle, centred);
    return row;
}

IconButton* PlayerListScene::createReloadButton(bool silentLog)
{
    auto* button = IconButton::create(IconButtonType::Reload);
    // Needs the back button, so call this after init.
    button->setContentSize(getBackButton()->getContentSize());
    button->setName("reloadButton");
    onTap(button, [this, silentLog] { sync(silentLog); });
    return button;
}

void PlayerListScene::sync(bool silentLog)
{
    showLoading(true);
    friendManager().syncFriends(whileAlive(this, [this, silentLog](const ManagerRequest::Status& status) {
        if (!status.ok())
            return showFailure(status);
        showLoading(false);
        Util::log("Reloaded friends list", silentLog);
        reloadList();
    }));
}

// Call this while making the request, not earlier, as the loading screen goes up at once. On an
// error the stored lists and the rows stay as they were.
ManagerRequest::DataCallback<Value> PlayerListScene::awaitLists()
{
    showLoading(true);
    return whileAlive(this, [this](const ManagerRequest::Data<Value>& answer) {
        showLoading(false);
        if (!answer.status.ok())
            return showPopup(Util::LS("Error"), answer.status.message);
        friendManager().setFriendMap(answer.value);
        reloadList();
    });
}
