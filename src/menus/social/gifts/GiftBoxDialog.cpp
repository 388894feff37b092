/*
 * Lays out the popup of one gift. setMessage fills in the text and the reward, and
 * adjustElementsPos then sizes and places everything around the wrapped message. Call them in that
 * order, because the reward nodes are added at the origin and get their place in the layout.
 */
#include "menus/social/gifts/GiftBoxDialog.h"

#include "data/item/GameManager.h"
#include "data/social/GiftItem.h"
#include "frame/widgets/Widgets.h"
#include "menus/social/gifts/GiftBoxUtil.h"

using namespace eng;

namespace {

constexpr float kMargin = 10;
constexpr float kGap = 2;
/// The dialog's height without its message.
constexpr float kFrameHeight = 130;

} // namespace

GiftBoxDialog* GiftBoxDialog::create()
{
    return make<GiftBoxDialog>();
}

void GiftBoxDialog::setMessage(const GiftItem& gift)
{
    setMessage(gift.title, gift.description);
    // The old reward is taken out first, so the dialog can be given another gift.
    messageArea->removeChild(rewardIcon_);
    messageArea->removeChild(rewardName_);

    const GameRewardData reward = gameManager().getGameRewardById(gift.gameRewardId);
    rewardIcon_ = messageArea->add(GiftBoxUtil::getRewardIconSpriteLayer(gift, reward), Anchor::TopLeft, {0, 0});
    // The name goes with the icon: without an icon there is no name either.
    rewardName_ = rewardIcon_ ? messageArea->add(plainLabel(reward.name, 14), Anchor::MiddleLeft, {0, 0}) : nullptr;
}

void GiftBoxDialog::adjustElementsPos()
{
    // The first pass wraps the message, whose height then decides the dialog's.
    Dialog::adjustElementsPos();
    const float messageHeight = heightOf(messageLabel);
    setContentSize({getContentSize().width, messageHeight + kFrameHeight});
    Dialog::adjustElementsPos();

    // With a message 40 high and an icon of 30, the area is 40 + 20 + 32 = 92 high; without the
    // icon it is 60.
    const Size area{widthOf(titleArea), messageHeight + 2 * kMargin + (rewardIcon_ ? heightOf(rewardIcon_) + kGap : 0)};
    messageArea->setContentSize(area);
    messageArea->setPositionY(bottomOf(titleArea) - area.height);
    messageBacking->setContentSize(area);
    messageLabel->setPosition(area.width / 2, area.height - kMargin - messageHeight / 2);
    if (rewardIcon_)
        placeReward();
    buttonArea->setPositionY(bottomOf(messageArea) - heightOf(buttonArea) + kGap);
}

void GiftBoxDialog::placeReward()
{
    // Centres icon, gap and name as one group. In an area 200 wide, an icon of 30 and a name of 68
    // start at 50 and 82 and end at 150. It relies on the area's size and the label's position
    // being set before.
    const float top = bottomOf(messageLabel) - kGap;
    rewardIcon_->setPosition((widthOf(messageArea) - widthOf(rewardIcon_) - kGap - widthOf(rewardName_)) / 2, top);
    rewardName_->setPosition(rightOf(rewardIcon_) + kGap, top - heightOf(rewardName_) / 2);
}
