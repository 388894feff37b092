/*
 * Looks up a sale item and the player's countdown for it, stacks title, picture, description,
 * timer and buttons into a popup sized to fit them, and sells the item through the functions
 * shared with the sale item popup. Each button closes this popup: CLOSE goes on to the question
 * whether to leave, and buying goes on to payment or the shortage popup. Those two follow-ups are
 * made in setParent, beside this popup, so the buttons count on it having a parent. Both can bring
 * the player back by opening this popup again.
 */
#include "shop/offers/LimitedTimePopup.h"

#include "data/shop/ShopManager.h"
#include "data/unit/UnitManager.h"
#include "engine/media/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/menu/MenuScene.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/CountDownTimer.h"
#include "frame/widgets/Widgets.h"
#include "shop/ShopPopups.h"
#include "shop/offers/Offers.h"
#include "shop/packages/NotEnoughPrismPopup.h"
#include "units/detail/UnitDetail.h"

#include <cmath>

using namespace eng;

namespace {

constexpr float kWidth = Popup::kDefaultSize.width;
constexpr float kPictureHeight = 160;
constexpr float kMargin = 20;
constexpr float kGap = 10;
/// The backlight is made for a unit at full size.
constexpr float kBacklightScale = 0.45f;
// Keeps the unit's sprite in front of the backlight, which has the same place and is added after
// it.
constexpr int kUnitZ = 10;

} // namespace

LimitedTimePopup* LimitedTimePopup::create(int saleItemId)
{
    return make<LimitedTimePopup>(saleItemId);
}

bool LimitedTimePopup::init(int saleItemId)
{
    if (!Popup::init())
        return false;
    // Both records must be filled in before setupPopup(), which builds the labels, the timer and
    // the buttons from them.
    item_ = shopManager().getSaleItemById(saleItemId);
    countdown_ = shopManager().getUserSaleCountdownBySaleItemId(saleItemId);
    setupPopup();
    return true;
}

void LimitedTimePopup::setupPopup()
{
    GameLabel* title = plainLabel(item_.name, 14);
    Node* picture = createImgNode();
    Node* description = createDescription();
    timer_ = createOfferTimer(countdown_, Colors::Yellow);
    Node* buttons = createButtons();

    // The three gaps are those below the title, the description and the timer, since the picture
    // and the description touch. With a title of 20, a description of 50, a timer of 15 and
    // buttons of 40, the parts come to 285 and the popup is 285 + 40 + 30 = 355 high.
    const float parts = heightOf(title) + kPictureHeight + heightOf(description) + heightOf(timer_) + heightOf(buttons);
    setContentSize({kWidth, std::trunc(parts + 2 * kMargin + 3 * kGap)});
    // The rows are added from the top down, because each one takes its height on the popup from
    // the bottom of the row before it.
    add(title, Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, kMargin));
    addInfoButton(title);
    add(picture, Anchor::TopMiddle, {kWidth / 2, bottomOf(title) - kGap});
    add(description, Anchor::TopMiddle, {kWidth / 2, bottomOf(picture)});
    add(timer_.get(), Anchor::TopMiddle, {kWidth / 2, bottomOf(description) - kGap});
    add(buttons, Anchor::TopMiddle, {kWidth / 2, bottomOf(timer_) - kGap});
}

void LimitedTimePopup::addInfoButton(const Node* title)
{
    auto* info = add(textButton(ButtonType::Info, "", {30, 30}), Anchor::Middle,
                     {(kWidth + rightOf(title)) / 2, title->getBoundingBox().midY()});
    info->add(plainLabel("i", 20, Colors::Black), {0.5f, 0.45f}, centred);
    onTap(info, [this] { director().pushScene(UnitDetail::createSceneWithUnitId(item_.displayUnitId)); });
}

Node* LimitedTimePopup::createImgNode() const
{
    constexpr Place unitPlace = at(0.8f, 0.5f);
    auto* node = Node::create({kWidth, kPictureHeight});
    node->add(Sprite::createIfPresent(item_.iconImg), Anchor::Middle, at(0.3f, 0.5f));
    node->add(Sprite::createIfPresent(item_.displayUnitImg), Anchor::Middle, unitPlace, kUnitZ);
    // An item whose unit has no record, with an id of 0 or less, simply gets no backlight.
    if (const UnitInfo unit = unitManager().getUnitInfoByUnitId(item_.displayUnitId); unit.id > 0) {
        if (auto* light = node->add(UnitManager::getFrameParticleByElement(unit.element), Anchor::Middle, unitPlace))
            light->setScale(kBacklightScale);
    }
    return node;
}

Node* LimitedTimePopup::createDescription() const
{
    // The text is edited in a copy, so item_ keeps its tags. Line breaks go in before the label is
    // made, and the colour tags are dealt with on the finished label.
    std::string text = item_.description;
    Util::strReplace(text, "<br>", "\n");
    GameLabel* label = wrappedLabel(text, 12, 0.8f * kWidth);
    label->setLineHeight(25);
    Util::updateTextWithColorTag(label);
    return label;
}

// Called from init(), before setParent() has made the shortage popup. The handler therefore reads
// noPrismPopup_ when the button is tapped, not when it is built.
Node* LimitedTimePopup::createButtons()
{
    return createOfferButtons(
        item_, OfferKind::LimitedTime, [this] { askBeforeLeaving(); },
        [this] { buyOffer(this, item_, OfferKind::LimitedTime, noPrismPopup_); });
}

void LimitedTimePopup::askBeforeLeaving()
{
    close();
    showBacking(true);
    // Neither popup is open during this delay, so the backing is switched on beforehand to cover
    // the change from one to the other.
    after(kPopupHandOverDelay, [this] { leaveConfirmPopup_->open(); });
}

void LimitedTimePopup::showBacking(bool show) const
{
    // Off a menu screen there is no backing to switch, and the call does nothing.
    if (MenuScene* screen = screenOf(this))
        screen->showBacking(show);
}

void LimitedTimePopup::refreshPopup()
{
    Popup::refreshPopup();
    // Works out the time left afresh from the record that was read in init(). The record itself is
    // not fetched again.
    timer_->setCountDownTime(shopManager().getSaleItemExpireCountdown(countdown_));
}

// Runs with a null parent too, when the popup is taken off. The old follow-ups go first, so a move
// to another parent leaves no second set behind, and the base call comes before the new ones
// because they are added to the new parent.
void LimitedTimePopup::setParent(Node* parent)
{
    Popup::setParent(parent);
    removeFollowUp(leaveConfirmPopup_);
    removeFollowUp(noPrismPopup_);
    if (!parent)
        return;
    setupLeaveConfirmPopup();
    setupNoPrismPopup();
}

void LimitedTimePopup::setupLeaveConfirmPopup()
{
    auto* back = textButton(ButtonType::Secondary, Util::LS("BACK"));
    // BACK leaves the backing on because the offer opens again at once. CLOSE has to switch it
    // off, since no popup follows.
    onTap(back, [this] {
        leaveConfirmPopup_->close();
        open();
    });
    auto* leave = textButton(ButtonType::Cancel, Util::LS("CLOSE"));
    onTap(leave, [this] {
        showBacking(false);
        leaveConfirmPopup_->close();
    });

    auto* dialog = Dialog::create();
    dialog->setMessage(Util::LS("ARE YOU SURE?"),
                       Util::LS("This deal will never appear again! If you need a little time, you can find this deal "
                                "again in the Shop before time expires."));
    dialog->setButtons({back, leave});
    dialog->setDialogSize(Dialog::kMessageSize);
    leaveConfirmPopup_ = getParent()->add(dialog, Anchor::Middle, centred, getZOrder());
}

void LimitedTimePopup::setupNoPrismPopup()
{
    noPrismPopup_ = NotEnoughPrismPopup::create();
    addFollowUp(this, noPrismPopup_);
    // One callback serves two endings: the player backs out of the shortage popup, or dismisses
    // the message that a package was bought. Either way the offer returns, so that it can be
    // bought with the new balance.
    const Callback returnToOffer = whileAlive(this, [this] {
        showBacking(true);
        open();
    });
    noPrismPopup_->setOnClose(returnToOffer);
    noPrismPopup_->setOnPurchaseConfirmClose(returnToOffer);
}
