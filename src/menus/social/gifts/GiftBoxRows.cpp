// The gift box's rows.

#include "menus/social/gifts/GiftBox.h"

#include "data/DataManager.h"
#include "data/item/GameManager.h"
#include "engine/core/Clock.h"
#include "engine/input/Listener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "menus/social/CornerBadge.h"
#include "menus/social/gifts/GiftBoxUtil.h"
#include "quest/QuestUtil.h"

#include <ctime>
#include <utility>

using namespace eng;

namespace {

constexpr Size kPanelSize{300, 54};
constexpr Size kStripSize{286, 14};
/// How far the badge stands above the panel.
constexpr float kBadgeRise = 12;
constexpr float kFontSize = 14;
constexpr float kGap = 2;
constexpr float kLockScale = 0.55f;

// Ordered from the largest unit down, because getLapseTimeStr takes the first one that fits.
constexpr std::pair<std::time_t, const char*> kTimeUnits[] = {{86400, "day"}, {3600, "hour"}, {60, "min"}};

Node* addTitleStrip(Node* panel, const GiftItem& gift)
{
    Node* strip = panel->add(Node::create(kStripSize), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 8));
    strip->add(NineSlice::create("stat_backing.png", kStripSize), Anchor::Middle, centred);
    // The title may be 256 wide, which keeps 15 free on either side, the right one for the lock.
    shrinkToWidth(strip->add(plainLabel(gift.title, kFontSize), Anchor::Middle, centred + Vec2(0, kGap)),
                  kStripSize.width - 30);
    // The pointer is null for an unlocked gift, so the block is skipped.
    if (Sprite* lock = gift.locked ? Sprite::create("icon_lock_enabled.png") : nullptr) {
        lock->setScale(kLockScale);
        strip->add(lock, Anchor::BottomRight, at(1, 0) - Vec2(0, 1));
    }
    return strip;
}

// A claimed gift gets the CLAIMED badge even if it also counts as new, since that case is tested
// first.
void addBadge(Node* panel, const GiftItem& gift)
{
    constexpr Place corner = at(0, 1) + Vec2(-5, kBadgeRise);
    if (gift.isClaimed()) {
        panel->add(createCornerBadge(Util::LS("CLAIMED"), kFontSize, BadgeLook::Blue, 1.1f), Anchor::TopLeft, corner,
                   kCornerBadgeZ);
    } else if (gift.isNew()) {
        // The list's fade-in would fight with the blinking, so the badge comes after it.
        panel->after(MenuScene::kSlideTime, [panel, corner] {
            Node* badge = createCornerBadge(Util::LS("NEW"), kFontSize, BadgeLook::Gold, 0.7f);
            // The badge starts out invisible, so it does not flash up before the blinking sets in.
            Util::setOpacity(badge, 0);
            QuestUtil::setBlinkAction(panel->add(badge, Anchor::TopLeft, corner, kCornerBadgeZ));
        });
    }
}

} // namespace

Node* GiftBox::cellForIndex(int index)
{
    // The row is 54 + 12 = 66 high. Moving the panel 6 below the middle puts it at 0 to 54 and
    // leaves the upper 12 for the badge.
    Node* row = Node::create(kPanelSize + Size(0, kBadgeRise));
    row->add(getGiftboxItemPanel(gifts_.at(index)), Anchor::Middle, centred - Vec2(0, kBadgeRise / 2));
    return row;
}

Button* GiftBox::getGiftboxItemPanel(const GiftItem& gift)
{
    Button* panel = textButton(ButtonType::Normal, "", kPanelSize);
    // Touches are passed on, so that a drag that begins on a row can still scroll the list.
    panel->getListener()->swallows = false;
    // The gift is captured by value, because reloadList replaces gifts_ and a reference into it
    // would dangle.
    onTap(panel, [this, gift] { showGiftPopup(gift); });

    const Node* strip = addTitleStrip(panel, gift);
    addBadge(panel, gift);

    const float top = bottomOf(strip);
    // The age is placed before the name, whose width is limited by the age's left edge.
    const Node* age =
        panel->add(plainLabel(getLapseTimeStr(gift.created), kFontSize), Anchor::TopRight, {kPanelSize.width - 8, top});
    const GameRewardData reward = gameManager().getGameRewardById(gift.gameRewardId);
    float x = leftOf(strip) + kGap;
    // With no icon, x stays near the strip's left edge and the name starts there.
    if (Node* icon = GiftBoxUtil::getRewardIconSpriteLayer(gift, reward))
        x = rightOf(panel->add(icon, Anchor::MiddleLeft, {x, top - heightOf(icon) / 2 - kGap})) + kGap;
    // With the age starting at 240 and x at 40, the name may be 198 wide.
    shrinkToWidth(panel->add(plainLabel(reward.name, kFontSize), Anchor::TopLeft, {x, top}), leftOf(age) - x - kGap);
    return panel;
}

std::string GiftBox::getLapseTimeStr(const std::string& created)
{
    // Zeroed because strptime sets just the fields named in the format.
    std::tm time{};
    if (!strptime(created.c_str(), "%Y-%m-%d %H:%M:%S", &time))
        return "";
    // timegm reads the parsed time as UTC, whatever the device's time zone.
    const std::time_t age = Clock::now() - timegm(&time) + dataManager().getServerTimeOffset();
    for (const auto& [seconds, key] : kTimeUnits) {
        // Whole units are counted and the rest is dropped: 7300 seconds are under a day, so they
        // give 7300 / 3600 = 2 hours. Ages below 60 seconds, including negative ones, fall through
        // to NOW.
        if (age >= seconds)
            return std::to_string(age / seconds) + Util::LS(key) + " " + Util::LS("ago");
    }
    return Util::LS("NOW");
}
