/*
 * Searches for the player behind a friend code and offers to invite them. init just stores the
 * key; onEnter clears the old result and starts the search, so coming back to the screen searches
 * again. A match leads to showResult and from there to invite, while a failed search ends in an
 * error popup that leaves the screen. Input is blocked from init or onEnter until showResult has
 * built its buttons.
 */
#include "menus/social/friends/SearchFriendResult.h"

#include "data/goal/GoalManager.h"
#include "data/social/FriendManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Value.h"
#include "engine/scene/Director.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

// The uid of a search result that stands for no player.
constexpr int kNobody = -1;
constexpr Size kButtonSize{60, 30};
constexpr float kPanelSlideTime = 0.2f;

} // namespace

Scene* SearchFriendResult::createScene(const std::string& key)
{
    return sceneOf(create(key), Screen::FriendSearchResult);
}

SearchFriendResult* SearchFriendResult::create(const std::string& key)
{
    return make<SearchFriendResult>(key);
}

bool SearchFriendResult::init(const std::string& key)
{
    if (!MenuScene::init())
        return false;
    blockEvent(true);
    addBackgroundImage("bg.png");
    addSubHeader("");
    setSearchKey(key);
    return true;
}

void SearchFriendResult::onEnter()
{
    blockEvent(true);
    MenuScene::onEnter();
    // Without this, a second entry would put a new panel on top of the old one.
    removeChild(result_);
    result_ = nullptr;
    startSearch(key_);
}

void SearchFriendResult::startSearch(const std::string& key)
{
    Util::log("Searching your friend by Friend Code: " + key);
    // The player's own code is turned away before any request is made.
    if (key == userManager().getUserData().inviteId)
        return showErrorPopup(Util::LS("It's you"), true);

    const auto onAnswer = [this](const ManagerRequest::Status& status) {
        showLoading(false);
        const FriendInfo found = friendManager().getSearchResult();
        // A search can succeed and still find nobody, so both the status and the uid are checked.
        // With an ok status and uid -1 the popup says that the friend was not found.
        if (status.ok() && found.uid != kNobody)
            return showResult(found);
        showErrorPopup(status.ok() ? Util::LS("Friend not found") : status.message, true);
        blockHardWareBackkey = false;
    };
    showLoading(true);
    friendManager().searchFriend(key, whileAlive(this, onAnswer));
}

void SearchFriendResult::showResult(const FriendInfo& player)
{
    const float width = getContentSize().width;
    result_ = add(Node::create(), Anchor::BottomLeft, {0, 0});

    Button* panel = UnitUtil::getUnitInfoPanel(player, 0, ButtonType::Panel);
    result_->addChild(panel);
    // On a screen 480 wide the panel starts at -240, out of sight, and slides 480 to the right to
    // end in the middle.
    runFadeInAction(panel, {-width / 2, subHeader->getPositionY() - heightOf(panel) - 10}, {width, 0}, kPanelSlideTime);

    // Lines the buttons up with the edges of the centred panel: with a width of 480 and a panel of
    // 300, the margin is 90 and the buttons' outer edges are at 90 and 390. The slide is
    // horizontal, so the panel's bottom can be read already.
    const float margin = (width - widthOf(panel)) / 2;
    const float y = bottomOf(panel) - 20;
    auto* inviteButton = result_->add(textButton(ButtonType::Confirm, Util::LS("INVITE"), kButtonSize),
                                      Anchor::MiddleRight, {width - margin, y});
    onTap(inviteButton, [this, player] { invite(player); });
    auto* cancelButton =
        result_->add(textButton(ButtonType::Cancel, Util::LS("CANCEL"), kButtonSize), Anchor::MiddleLeft, {margin, y});
    onTap(cancelButton, [this] {
        fadeOutElements();
        director().popScene();
    });
    blockEvent(false);
}

void SearchFriendResult::invite(const FriendInfo& player)
{
    const auto onAnswer = [this, player](const ManagerRequest::Data<Value>& answer) {
        showLoading(false);
        // A failed invite keeps the result on screen, so the player can try again.
        if (!answer.status.ok())
            return showErrorPopup(answer.status.message, false);
        goalManager().loadUserGoal(answer.value["user_goal"]);
        showInvitedPopup(player);
    };
    showLoading(true);
    friendManager().sendInvite(player.uid, whileAlive(this, onAnswer));
}

// With popAfter false the popup gets an empty callback and the scene stays.
void SearchFriendResult::showErrorPopup(const std::string& text, bool popAfter)
{
    showPopup(Util::LS("Error"), text, popAfter ? [] { director().popScene(); } : Callback());
}

// With four scenes on the stack, popToLevel gets 2.
void SearchFriendResult::showInvitedPopup(const FriendInfo& player)
{
    // Past the search screen, back to the hub.
    showPopup(Util::LS("FRIEND REQUEST SENT"), localized("invite_request_sent", {{"%name%", player.name}}),
              [] { director().popToLevel(director().getStackDepth() - 2); });
}
