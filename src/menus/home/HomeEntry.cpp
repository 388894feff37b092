// What the hub brings up to date, and what it greets the player with, on every entry.
#include "menus/home/Home.h"

#include "data/goal/GoalManager.h"
#include "data/news/NewsManager.h"
#include "data/purchase/PurchaseManager.h"
#include "data/shop/ShopManager.h"
#include "data/social/GiftboxManager.h"
#include "data/social/InviteManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/Routes.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/menu/MenuUtil.h"
#include "frame/menu/TextBubble.h"
#include "frame/popups/OpenPopups.h"
#include "frame/widgets/Button.h"
#include "shop/offers/LimitedTimePopup.h"
#include "units/detail/UnitDetail.h"
#include "units/widgets/UnitSprite.h"

using namespace eng;
using ManagerRequest::Status;

namespace {

constexpr float kIconScale = 0.75f;
constexpr float kIconGap = 10;

// Must stay outside the slot numbers from 0 up, since the icons in the same window use those as
// their tags.
constexpr int kHintTag = 222;
constexpr int kHintZ = 10;
constexpr float kHintSeconds = 3;
constexpr int kHintLevelLimit = 10;

// The name under which refreshCallout() finds the badge of the previous entry.
constexpr const char* kCalloutName = "callOut";
constexpr int kCalloutButtonZ = 200;
constexpr const char* kInviteBannerName = "INVITE_BANNER_NAME";

// An id below 1 is an empty slot: it gets the sprite for unit 0 and no long press, as there is no
// unit whose details could be opened.
UnitSprite* squadIcon(int userUnitId)
{
    if (userUnitId < 1)
        return UnitManager::getUnitSprite(0);
    UnitSprite* icon = UnitManager::getUnitSprite(unitManager().getUserUnitById(userUnitId).unitId);
    icon->setOnLongPressed([userUnitId] {
        playSound(Sfx::ButtonPositive);
        director().pushScene(UnitDetail::createSceneWithUserUnitId(userUnitId));
    });
    return icon;
}

// An offer without a positive id counts as no offer at all.
bool isNew(const UserSaleItemCountdownData& offer)
{
    return offer.id > 0 && !offer.viewed;
}

} // namespace

void Home::onEnter()
{
    MenuScene::onEnter();
    // The tutorial may have moved on since init() or the last entry, so the step is read again
    // before the branch below depends on it.
    checkTutorialStatus();
    refreshSquadUnitIcon();
    // Undoes the setActive(false) with which a tap on SQUAD or GIFTS guards against a double push;
    // without this the buttons would stay dead after the return.
    squadButton_->setActive(true);
    giftsButton_->setActive(true);
    refreshCallout(goalsButton_, goalsButton_->getContentSize().at(1, 1), goalManager().getCompletedGoalRewardCount());
    refreshCallout(giftsButton_, giftsButton_->getContentSize().at(1, 1),
                   static_cast<int>(giftboxManager().getGiftboxItems().size()));
    footer->refreshCallOut(Screen::Gacha);

    if (inMissionTutorial_)
        activateTutorialEnteringMission();
    else
        greetPlayer();

    // Leaving the stage took the backing away from under an offer or a daily reward that is still open.
    if (hasOpenPopup(this))
        showBacking(true);
    refreshInviteBanner();
}

void Home::refreshScene()
{
    MenuScene::refreshScene();
    // Null until an offer has been set up, which on many entries never happens.
    if (limitedTimePopup_)
        limitedTimePopup_->refreshPopup();
    footer->refreshCallOut(Screen::Gacha);
}

void Home::checkTutorialStatus()
{
    inMissionTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Mission);
}

void Home::refreshSquadUnitIcon()
{
    // The squad may have been edited on the screen just left, so each icon is removed by its tag
    // and built anew.
    const Squad squad = unitManager().getSquadByOrder(userManager().getUserData().squadInUse);
    for (int slot = 0; slot < Squad::kSlotCount; ++slot) {
        squadWindow_->removeChildByTag(slot);
        UnitSprite* icon = squadIcon(squad.userUnitIds[slot]);
        icon->setTag(slot);
        icon->setScale(kIconScale);
        // With icons 50 wide, the left edges fall at 10, 70 and 130 for slots 0, 1 and 2.
        const float x = kIconGap + static_cast<float>(slot) * (widthOf(icon) + kIconGap);
        squadWindow_->add(icon, Anchor::MiddleLeft, at(0, 0.5f) + Vec2(x, 0));
    }

    // A hint that is still there is left alone, so quick returns don't stack several. It is placed
    // by the icon in slot 0, so this has to follow the loop: an icon 50 by 50 at x 10 puts it at x
    // 35, 30 above the window's middle.
    if (!squadWindow_->getChildByTag(kHintTag)) {
        const Node* first = squadWindow_->getChildByTag(0);
        const Vec2 above{(leftOf(first) + rightOf(first)) / 2, 0.6f * heightOf(first)};
        auto* hint = TextBubble::create(Util::LS("TAP & HOLD FOR DETAILS"), kHintSeconds, kHintLevelLimit);
        squadWindow_->add(hint, Anchor::Middle, at(0, 0.5f) + above, kHintZ)->setTag(kHintTag);
    }
}

void Home::refreshCallout(Button* button, Vec2 position, int count)
{
    // The old badge goes first, even when the count is zero; otherwise badges would pile up, or
    // one would outlive the last gift or reward.
    button->removeChildByName(kCalloutName);
    if (count < 1)
        return;
    button->add(MenuUtil::createCalloutBadge(count), Anchor::Middle, position)->setName(kCalloutName);
    // The badge reaches over the next button.
    button->setZOrder(kCalloutButtonZ);
}

// Picks one greeting for each entry, so that popups don't open over each other. The news comes
// first, then the daily reward, and an offer only when neither is due.
void Home::greetPlayer()
{
    const bool newDay = userManager().isNewLoginDate();
    // std::exchange returns the old value and sets the flag in one step, so later entries skip
    // this branch for as long as the flag stays set.
    if (!std::exchange(newsManager().newsShown, true)) {
        if (newDay) {
            // Replaces the handler from setupNews(), so it must lift the backing itself. The daily
            // login then waits until the news has been closed.
            newsPopup_->setOnClose([this] {
                showBacking(false);
                userManager().checkDailyLogin(this);
            });
        }
        openNews();
    } else if (newDay) {
        userManager().checkDailyLogin(this);
    } else {
        presentNewOffer();
    }
}

void Home::openNews()
{
    showBacking(true);
    newsPopup_->open();
}

// Neither failure is shown: the offer stays new, and is tried again on the next entry.
void Home::presentNewOffer()
{
    const UserSaleItemCountdownData offer = shopManager().getActiveNewLimitedTimeSaleItem();
    if (!isNew(offer))
        return;

    // Runs once the offer has been reported as viewed, and only then opens the popup that
    // setupLimitedTimePopup() built. whileAlive() ties the callback to the hub, which may be gone
    // when the answer arrives.
    const auto onViewed = whileAlive(this, [this](const Status& status) {
        if (!status.ok())
            return Util::log(format("------ fail silent update limited popup viewed status : %d", status.code), false);
        if (limitedTimePopup_) {
            showBacking(true);
            limitedTimePopup_->open();
        }
    });
    // The steps are chained: load the store products, build the popup, report the offer as viewed,
    // open the popup. A failure at either request ends the chain with nothing opened.
    purchaseManager().setupInAppPurchaseProducts(whileAlive(this, [=, this](const Status& status) {
        if (!status.ok())
            return;
        setupLimitedTimePopup();
        shopManager().postLimitedTimeViewed(offer.saleItemId, onViewed);
    }));
}

void Home::setupLimitedTimePopup()
{
    // Asked for again because loading the products takes time, in which the offer may have ended
    // or been viewed.
    const UserSaleItemCountdownData offer = shopManager().getActiveNewLimitedTimeSaleItem();
    if (!isNew(offer))
        return;
    removeChild(limitedTimePopup_);
    limitedTimePopup_ = LimitedTimePopup::create(offer.saleItemId);
    if (limitedTimePopup_)
        limitedTimePopup_->setOnClose([this] { showBacking(false); });
    add(limitedTimePopup_.get(), Anchor::Middle, centred, kPopupZ);
}

void Home::activateTutorialEnteringMission()
{
    showTouchBlocker(true, soloButton_.get());
    // The offset follows the button's height: at 36.5 high it is 5 - 36.5 = -31.5.
    // startSoloMissions() ends this guidance.
    pointAt(soloButton_, {0, 5 - heightOf(soloButton_)});
}

void Home::setupInviteBanner()
{
    // The banner is optional: one already present, a screen that is not wide, no campaign (id 0)
    // or a missing picture each end the method quietly.
    if (getChildByName(kInviteBannerName) || !Util::isWideScreen())
        return;
    const InviteData campaign = inviteManager().getActiveInvite();
    Sprite* banner = campaign.id != 0 ? Sprite::createIfPresent(campaign.bannerUrl) : nullptr;
    if (!banner)
        return;
    add(banner, Anchor::BottomMiddle, at(0.5f, 0) + Vec2(0, topOf(footer) + 10))->setName(kInviteBannerName);
    Util::addTouch(banner, [] { director().pushScene(routes().friends()); });
}

void Home::refreshInviteBanner()
{
    // Must come before the setup, which does nothing while a banner with this name exists.
    // Building it again picks up a campaign that has started, changed or ended.
    removeChildByName(kInviteBannerName);
    setupInviteBanner();
}
