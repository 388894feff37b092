// The row that shows another player with their unit, in the lists of allies and of friends.
#include "data/quest/QuestAllyData.h"
#include "data/social/FriendInfo.h"
#include "data/social/FriendManager.h"
#include "data/tutorial/TutorialManager.h"
#include "engine/input/Listener.h"
#include "engine/scene/Director.h"
#include "frame/SoundManager.h"
#include "frame/Text.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDetail.h"
#include "units/widgets/StatsPanelLayer.h"
#include "units/widgets/UnitSprite.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr Size kPanelSize{300, 87};
constexpr float kMargin = 12;
constexpr float kGap = 5;

// The two overloads let the panel template reach the unit under either type's own field name.
const UserUnit& unitOf(const QuestAllyData& ally)
{
    return ally.unit;
}

const UserUnit& unitOf(const FriendInfo& player)
{
    return player.leaderUnit;
}

UnitSprite* addIcon(Node* panel, const UserUnit& unit)
{
    auto* icon = panel->add(UnitSprite::create(unit.unitId), Anchor::MiddleLeft, at(0, 0.5f) + Vec2(kMargin, 2));
    icon->setName("unit_icon");
    icon->setScale(0.8f);
    icon->addLevel(unit.level, UnitSprite::LEVEL_INSIDE);
    // Removes the long press that `UnitSprite` sets up itself, which opens the details of the
    // unit's kind. Until the forced tutorial is complete, nothing takes its place.
    icon->setOnLongPressed({});
    if (tutorialManager().isForcedTutorialComplete()) {
        // The unit is captured by value, because the handler can run long after the player data
        // passed in is gone.
        icon->setOnLongPressed([unit] {
            playSound(Sfx::ButtonPositive);
            director().pushScene(UnitDetail::createSceneWithUserUnit(unit));
        });
    }
    return icon;
}

void addName(Node* panel, const std::string& name, bool isFriend, float left)
{
    // For a friend, the mark takes the place at `left` and the name moves to 5 points after it;
    // for others the name starts at `left`.
    if (auto* mark = isFriend ? Sprite::create("icon_friend.png") : nullptr)
        left = rightOf(panel->add(mark, Anchor::TopLeft, {left, kPanelSize.height - 8})) + kGap;
    panel->add(outlinedLabel(name, 12), Anchor::TopLeft, {left, kPanelSize.height - 7});
}

void addSummoningPoints(Node* panel, int points)
{
    // The number is anchored at the right margin and the key is placed against its left edge, so a
    // longer number pushes the key further left.
    auto* number =
        panel->add(outlinedLabel(std::to_string(points), 12), Anchor::BottomRight, at(1, 0) + Vec2(-kMargin, kMargin));
    panel->add(Sprite::create("icon_pod_key.png"), Anchor::BottomRight, {leftOf(number), kMargin});
}

} // namespace

// Works for a type that has `name`, `uid` and `level` and an overload of `unitOf`. The icon is
// placed first, since its right edge fixes where the name and the stats begin.
template <class Player>
Button* UnitUtil::getUnitInfoPanel(const Player& player, int gachaPoint, ButtonType look)
{
    Button* panel = textButton(look, "", kPanelSize);
    panel->setAnchorPoint(Anchor::Middle);
    // The panel does not keep touches to itself, so other listeners, such as the icon's touch
    // area, can get them too.
    panel->getListener()->swallows = false;

    const float left = rightOf(addIcon(panel, unitOf(player))) + kGap;
    addName(panel, player.name, friendManager().isFriend(player.uid), left);
    panel->add(StatsPanelLayer::createWithUserUnit(unitOf(player), DisplayIcon::COMBO), Anchor::BottomLeft, {left, 14});
    panel->add(outlinedLabel(localized("Lv.%level%", {{"%level%", player.level}}), 12), Anchor::TopRight,
               at(1, 1) - Vec2(kMargin, 5));
    // With 0 points or fewer, both the number and the key are left out.
    if (gachaPoint > 0)
        addSummoningPoints(panel, gachaPoint);
    return panel;
}

// The template's body is visible only in this source file, so each player type used elsewhere must
// be instantiated here. Another type needs a line like these and its own `unitOf`; without the
// line, its callers would not link.
template Button* UnitUtil::getUnitInfoPanel(const QuestAllyData&, int, ButtonType);
template Button* UnitUtil::getUnitInfoPanel(const FriendInfo&, int, ButtonType);
