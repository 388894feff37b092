// The confirmation's texts and buttons, and the summon request. The carousel is in GachaConfirmCarousel.cpp.

#include "shop/summon/GachaConfirmPopup.h"

#include "data/goal/GoalManager.h"
#include "data/shop/ShopManager.h"
#include "data/tracking/TrackingManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "frame/BaseScene.h"
#include "frame/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Arrangement.h"
#include "frame/widgets/Widgets.h"
#include "shop/ShopPopups.h"
#include "shop/summon/GachaAnimation.h"
#include "shop/summon/GachaUtil.h"

using namespace eng;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace {

constexpr Size kSize{300, 350};
constexpr Size kButtonSize{100, 30};
constexpr float kTextWidth = 0.9f * kSize.width;

/// Reloads what the answer to a summon would have brought, and stops at the first failure.
void reloadSummonedData(const StatusCallback& onDone)
{
    // Each request starts only when the one before has succeeded. The callback is copied into
    // every step, because the answers come after this function has returned. It receives the first
    // failing status or else the result of the goal request.
    unitManager().syncUserUnit([onDone](const Status& units) {
        if (!units.ok())
            return onDone(units);
        unitManager().syncUserUnitCollection([onDone](const Status& collection) {
            if (!collection.ok())
                return onDone(collection);
            goalManager().syncUserGoal(onDone);
        });
    });
}

} // namespace

GachaConfirmPopup* GachaConfirmPopup::create(const GachaItemData& item, bool isTutorial)
{
    return make<GachaConfirmPopup>(item, isTutorial);
}

bool GachaConfirmPopup::init(const GachaItemData& item, bool isTutorial)
{
    if (!Popup::init())
        return false;
    Util::log(format("------------- gacha_confirm gacha wid: %d, gacha_item_id: %d", item.wid, item.id), false);
    item_ = item;
    inTutorial_ = isTutorial;
    // Loaded before the layout, because the carousel reads the entries while it is built. With
    // none, creation fails and GachaConfirm shows its message about the empty pod pool.
    entries_ = shopManager().getGachaCarouselByGachaItem(item);
    if (entries_.empty())
        return false;
    setupPopup();
    return true;
}

void GachaConfirmPopup::setupPopup()
{
    setContentSize(kSize);
    // Gives the point on the popup's middle line that lies a gap below a node. Each part hangs
    // from the one before, so a message that wraps onto more lines pushes the pod count and the
    // buttons down.
    const auto below = [](const Node* node, float gap) { return Vec2(kSize.width / 2, bottomOf(node) - gap); };

    auto* name = add(shadowLabel(item_.name, 14), Anchor::Middle, at(0.5f, 1) - Vec2(0, 20));
    auto* subHeader = add(shadowLabel(getGachaSubHeader(), 12), Anchor::Middle, below(name, 5));
    shrinkToWidth(subHeader, kTextWidth);
    const Node* window = setupCarouselNode(bottomOf(subHeader) - 2);

    auto* message = add(wrappedLabel(getGachaMessage(), 12, kTextWidth, HAlign::Centre, FontType::Bold, true),
                        Anchor::TopMiddle, below(window, 2));
    // A count of 1 reads "1 POD" and a count of 10 "10 PODS", before translation.
    Node* pods = rowOf({{shadowLabel(std::to_string(item_.pullCount), 12, Colors::Yellow)},
                        {shadowLabel(Util::LS(item_.pullCount < 2 ? "POD" : "PODS"), 12), 2}});
    add(pods, Anchor::TopMiddle, below(message, 10));
    add(createButtons(), Anchor::TopMiddle, below(pods, 5));
}

std::string GachaConfirmPopup::getGachaSubHeader() const
{
    return item_.priceType == PriceType::GachaPoint ? Util::LS("Find new Units throughout the Omniverse!")
                                                    : Util::LS("Find the most powerful Units in the Omniverse!");
}

std::string GachaConfirmPopup::getGachaMessage() const
{
    if (item_.priceType == PriceType::GachaPoint)
        return localized("Complete Missions with Friends to earn more%br% Pod Warp Points!");
    return Util::LS("Purchase Prisms from the Shop or redeem Gifts and accomplish Goals to earn Prisms for FREE!");
}

Node* GachaConfirmPopup::createButtons()
{
    auto* cancel = textButton(ButtonType::Cancel, Util::LS("CANCEL"), kButtonSize);
    // Leaves the hosting screen altogether rather than just closing the popup.
    onTap(cancel, [] { director().popScene(); });

    summonButton_ =
        GachaUtil::createIconButton(ShopManager::getPriceTypeIcon(item_.priceType), GachaUtil::priceText(item_),
                                    kButtonSize, 0, ButtonType::Confirm, "", Colors::White);
    summonButton_->setName("summonButton");
    onTap(summonButton_, [this] { submit(); });
    return rowOf({{cancel}, {summonButton_, 40}});
}

BaseScene* GachaConfirmPopup::screen() const
{
    // Null until the popup has been added to a screen, so it is of no use during init().
    return dynamic_cast<BaseScene*>(getParent());
}

void GachaConfirmPopup::onEnter()
{
    Popup::onEnter();
    // The earliest place for the guidance, as it needs the parent screen.
    if (inTutorial_ && screen())
        guideToSummonButton();
}

void GachaConfirmPopup::guideToSummonButton()
{
    screen()->showTouchBlocker(true, summonButton_);
    // For a button of 100 by 30 the offset is (50, -28).
    screen()->pointAt(summonButton_, {kButtonSize.width / 2, 2 - kButtonSize.height});
}

void GachaConfirmPopup::submit()
{
    if (!screen())
        return;
    if (inTutorial_)
        screen()->endGuidance();
    // The popup is closed but stays a child of the screen, since a failed summon opens it again
    // and the answer is handled here.
    close();
    screen()->showLoading(true);
    after(kPopupHandOverDelay, [this] {
        // Sends the id of the item on show, which for points may differ from the id the screen was
        // created with. The answer comes later and its handler uses this popup, hence
        // whileAlive().
        shopManager().postSummon(item_.id, whileAlive(this, [this](const auto& summon) { onSummoned(summon); }));
    });
}

void GachaConfirmPopup::onSummoned(const ManagerRequest::Data<std::vector<ResultUnit>>& summon)
{
    if (!summon.status.ok()) {
        screen()->showLoading(false, false, true);
        // What follows depends on the tutorial: outside it the popup just opens again, while
        // inside it the user's state is checked first.
        return screen()->showServerError(summon.status.message, [this] { inTutorial_ ? recoverTutorial() : open(); });
    }
    // Tracked only when the step last completed is the summon, so ordinary summons later on are
    // not counted.
    if (tutorialManager().getCurrentForcedTutorialStepData().completedStep == ForcedTutorialId::Summon)
        trackingManager().trackTutorialStep(ForcedTutorialId::Summon);
    screen()->showLoading(false);
    // The machine is pushed over the confirmation, which therefore rebuilds its popup when the
    // player comes back.
    director().pushScene(GachaAnimation::createScene(summon.value, item_.id));
}

// The server may have carried the summon out and only its answer been lost. The Prism is then spent, and the tutorial
// would wait for ever for a summon that the player cannot pay for.
void GachaConfirmPopup::recoverTutorial()
{
    screen()->showLoading(true);
    userManager().syncUser(whileAlive(this, [this](const Status& status) {
        // If the summon is no longer the next step, the server did carry it out and only the data
        // is missing. If the sync fails or the step is still due, the player gets the popup back
        // to try again.
        if (status.ok() && !tutorialManager().isNextStep(ForcedTutorialId::Summon))
            return catchUpWithSummon();
        screen()->showLoading(false);
        open();
        // Called by hand, because submit() ended the guidance and the popup has not left the
        // screen, so onEnter() will not run for it.
        guideToSummonButton();
    }));
}

void GachaConfirmPopup::catchUpWithSummon()
{
    screen()->showLoading(true);
    reloadSummonedData(whileAlive(this, [this](const Status& status) {
        if (status.ok())
            return tutorialManager().goToNextTutorialStep();
        screen()->showLoading(false, false, true);
        // Offers nothing but another attempt. The summon has already been carried out, so opening
        // the popup again would ask for a second one.
        screen()->showServerError(status.message, [this] { catchUpWithSummon(); });
    }));
}
