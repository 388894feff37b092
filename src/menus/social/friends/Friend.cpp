/*
 * Lists three standing rows and, while an invite campaign is active, adds rows and a banner for
 * sharing and redeeming a code. The campaign part is built in init and rebuilt on each entry, so a
 * bonus redeemed on another screen shows on return. To allow this, the standing rows must come
 * first in the list and the added nodes carry names.
 */
#include "menus/social/friends/Friend.h"

#include "data/social/InviteManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/Sprite.h"
#include "frame/NativeBridge.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "menus/social/friends/FriendList.h"
#include "menus/social/friends/FriendRequest.h"
#include "menus/social/friends/RedeemInvite.h"
#include "menus/social/friends/SearchFriend.h"

using namespace eng;

namespace {

constexpr const char* kBannerName = "INVITE_BANNER_NAME";
constexpr const char* kRedeemedLabelName = "REDEEMED_LABEL_NAME";
/// The rows that are there with or without a campaign.
constexpr std::size_t kStandingRows = 3;

} // namespace

Scene* Friend::createScene()
{
    return sceneOf(create(), Screen::Friend);
}

Friend* Friend::create()
{
    return make<Friend>();
}

bool Friend::init()
{
    if (!ButtonListScene::init(Util::LS("FRIENDS"), /*withBackButton=*/false))
        return false;
    addRow(Util::LS("SEARCH FRIEND"), [this] { goTo(&SearchFriend::createScene); });
    addRow(Util::LS("FRIENDS LIST"), [this] { goTo(&FriendList::createScene); });
    addRow(Util::LS("FRIEND REQUESTS"), [this] { goTo(&FriendRequest::createScene); });
    setupInvite();
    return true;
}

void Friend::onEnter()
{
    // Comes before the base class's entry, so that whatever it does finds the new rows.
    refreshInvite();
    ButtonListScene::onEnter();
    footer->refreshCallOut(Screen::Friend);
    footer->refreshCallOut(Screen::Gacha);
}

void Friend::fadeOutElements()
{
    const float width = getContentSize().width;
    // Unlike the base version, this takes the sub-header's own width off: 320 and 200 give 122,
    // not 322.
    runFadeOutAction(subHeader, {width + 2 - widthOf(subHeader), 0}, kSlideTime);
    runFadeOutAction(fluidLayer, {-width / 2, 0}, kSlideTime);
}

void Friend::setupInvite()
{
    const InviteData campaign = inviteManager().getActiveInvite();
    // An id of 0 means no campaign, and the list keeps its standing rows only.
    if (campaign.id == 0)
        return;
    addRow(Util::LS("INVITE FRIENDS"), getShareAppsFunc());
    addInviteBanner();
    // An invitee uid other than 0 in this campaign's history means the bonus was taken, so a label
    // stands in for the row.
    if (inviteManager().getInvitedHistoryByInviteId(campaign.id).inviteeUid != 0)
        addRedeemedLabel();
    else
        addRow(Util::LS("REDEEM INVITATION BONUS"), [this] { goTo(&RedeemInvite::createScene); });
}

void Friend::refreshInvite()
{
    // Cuts the campaign's rows off the end, five becoming three. A new standing row must be added
    // before setupInvite and counted in kStandingRows, or the wrong rows are cut.
    entries_.resize(kStandingRows);
    removeChildByName(kRedeemedLabelName);
    removeChildByName(kBannerName);
    setupInvite();
}

void Friend::addInviteBanner()
{
    // Without the picture only the banner is left out; the INVITE FRIENDS row still shares.
    Sprite* banner = Sprite::createIfPresent(inviteManager().getActiveInvite().bannerUrl);
    if (!banner)
        return;
    add(banner, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, topOf(footer) + 10))->setName(kBannerName);
    Util::addTouch(banner, getShareAppsFunc());
}

void Friend::addRedeemedLabel()
{
    add(plainLabel(Util::LS("Already redeemed"), 15), Anchor::Middle, at(0.5f, 0) + Vec2(0, topOf(footer) + 90))
        ->setName(kRedeemedLabelName);
}

BaseScene::Callback Friend::getShareAppsFunc()
{
    // The campaign is copied when the action is made, but the user's invite id is read at the tap.
    return [campaign = inviteManager().getActiveInvite()] {
        const std::string code =
            InviteManager::generateInviteCode(campaign.codePrefix, userManager().getUserData().inviteId);
        playSound(Sfx::ButtonPositive);
        NativeBridge::openShareApps(InviteManager::generateInviteMessage(campaign.message, code));
    };
}
