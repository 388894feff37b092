/*
 * Draws the party's icons and keeps them in two lists: icons_ stays in squad order, while
 * slotOrder_ follows the places in the row, first slot first. Calls that take an index look in
 * icons_; the moves and the lights work on slotOrder_. A slide changes slotOrder_ only when it
 * ends, so a light meant for the next unit must wait until then.
 */
#include "battle/hud/PartyIcons.h"

#include "battle/nodes/Flourishes.h"
#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/Widgets.h"
#include "units/widgets/UnitSprite.h"

#include <algorithm>

using namespace eng;

namespace {

// Searched for on the icon itself, except the countdown, which is a child of the circle.
enum ChildTag { kIndicatorTag = 0, kCountdownTag = 2, kCircleTag = 3, kOwnerTag = 6, kHelpTag = 37434 };

// Among the icons.
constexpr int kQueuedZ = 1;
constexpr int kLeavingZ = 2;
// On an icon.
constexpr int kIndicatorZ = -1;
// Below kMarkZ, so the owner's name is drawn over its backing.
constexpr int kOwnerBackingZ = 1;
constexpr int kMarkZ = 2;

constexpr std::size_t kLongestWholeName = 7;
constexpr std::size_t kCutNameLength = 5;

// Slots 1 to 3 have their own colours; any other number gets the last one.
Color3 ownerColor(int playerSlot)
{
    switch (playerSlot) {
    case 1:
        return {110, 237, 255};
    case 2:
        return {253, 247, 117};
    case 3:
        return {255, 127, 123};
    default:
        return {177, 157, 255};
    }
}

// Both lights share one tag and lie behind the icon, so clearIndicators can find them without
// knowing which is showing.
NodeLWF addIndicator(Node* icon, const std::string& file)
{
    const NodeLWF indicator = Util::getNodeLWF(file);
    icon->add(indicator.node.get(), Anchor::Middle, centred, kIndicatorZ)->setTag(kIndicatorTag);
    return indicator;
}

} // namespace

PartyIcons* PartyIcons::create(const std::vector<PartyUnitModel>& party)
{
    return make<PartyIcons>(party);
}

bool PartyIcons::init(const std::vector<PartyUnitModel>& party)
{
    if (party.empty())
        return false;
    for (const PartyUnitModel& unit : party)
        addIcon(unit);
    // Taken once all icons exist. At this point the two orders are the same.
    slotOrder_ = icons_;

    // Belongs to the row and not to an icon, so it stays at the first slot while the icons move
    // past it.
    if (auto* glow = add(Sprite::create("icon_glow.png"), Anchor::Middle, icons_.front()->getBoundingBox().centre()))
        glow->runAction(act::forever(act::sequence(act::fadeIn(0.4f), act::fadeOut(0.4f))));
    return true;
}

void PartyIcons::addIcon(const PartyUnitModel& unit)
{
    UnitSprite* icon = UnitManager::getUnitSprite(unit.unitID);
    icon->setOnTouch([] {});
    icon->setOnLongPressed({});

    auto* circle = icon->add(Sprite::create("red_circle.png"), Anchor::BottomLeft, {0, 0}, kMarkZ);
    circle->setTag(kCircleTag);
    circle->add(outlinedLabel(std::to_string(unit.superPowerTurns), 13), {0.45f, 0.45f}, centred)
        ->setTag(kCountdownTag);

    // The first slot stands a little apart.
    const auto slot = static_cast<float>(icons_.size());
    // With icons 50 wide, the slots start at 5, 61 and 112: a step of 56 after the first and of 51
    // from then on.
    const float x = icons_.empty() ? 5 : 10 + slot * (icon->getContentSize().width + 1);
    icons_.emplace_back(add(icon, Anchor::MiddleLeft, {x, 0}));
}

UnitSprite* PartyIcons::iconAt(int index) const
{
    return index >= 0 && index < std::ssize(icons_) ? icons_[static_cast<std::size_t>(index)].get() : nullptr;
}

std::optional<int> PartyIcons::indexAt(Vec2 worldPoint) const
{
    for (int index = 0; index < std::ssize(icons_); ++index) {
        if (iconAt(index)->hitTest(worldPoint))
            return index;
    }
    return std::nullopt;
}

void PartyIcons::showCountdowns(int activeIndex, const int* turns)
{
    for (int index = 0; index < std::ssize(icons_); ++index) {
        auto* label = iconAt(index)->getChildByTag(kCircleTag)->getChildByTag<GameLabel>(kCountdownTag);
        // Zero and below both count as ready and show "!" in place of a number.
        const bool ready = turns[index] < 1;
        label->setString(ready ? "!" : std::to_string(turns[index]));
        if (ready && index == activeIndex) {
            label->runAction(act::forever(act::sequence(act::scaleTo(1, 1.6f), act::scaleTo(1, 1))));
        } else {
            // A pulse can be stopped at any size between 1 and 1.6, so the scale is put back as
            // well.
            label->stopAllActions();
            label->setScale(1);
        }
    }
}

void PartyIcons::slideOn()
{
    // Must come before the order turns, while the lit icon is still at the front.
    clearIndicators();
    Node* leaving = slotOrder_.front();
    leaving->setZOrder(kLeavingZ);
    // The front icon crosses to the last slot in half a second, and only then does the order
    // rotate. Until that call, slotOrder_.front() is still the icon that is leaving.
    leaving->runAction(act::sequence(act::moveTo(0.5f, slotOrder_.back()->getPosition()),
                                     act::call([this] { std::ranges::rotate(slotOrder_, slotOrder_.begin() + 1); })));

    for (std::size_t slot = 1; slot < slotOrder_.size(); ++slot) {
        Node* icon = slotOrder_[slot];
        // The second icon goes to the first slot's exact position, because the gap there is wider;
        // the others shift by their own width. Starts are staggered: the icon in slot 3 waits
        // 0.375 seconds and arrives at 0.5, together with the leaving one.
        const Action move =
            slot == 1 ? act::moveTo(0.25f, leaving->getPosition()) : act::moveBy(0.125f, {-widthOf(icon), 0});
        icon->setZOrder(kQueuedZ);
        icon->runAction(act::sequence(act::delay(0.125f * static_cast<float>(slot)), move));
    }
}

void PartyIcons::skipOn(int slots)
{
    // An index outside the party is ignored, and 0 leaves the row as it is.
    if (!iconAt(slots))
        return;
    std::vector<Vec2> positions;
    for (const Node* icon : slotOrder_)
        positions.push_back(icon->getPosition());
    // The positions stay and the icons change places on them. Skipping two in the order A, B, C, D
    // gives C, D, A, B.
    std::ranges::rotate(slotOrder_, slotOrder_.begin() + slots);
    for (std::size_t slot = 0; slot < positions.size(); ++slot)
        slotOrder_[slot]->setPosition(positions[slot]);
}

void PartyIcons::showReady()
{
    addIndicator(slotOrder_.front(), "superpower_indicator_start/superpower_indicator_start.lwf").play();
}

void PartyIcons::showArmed()
{
    addIndicator(slotOrder_.front(), "superpower_indicator_idle/superpower_indicator_idle.lwf").loop();
}

void PartyIcons::clearIndicators()
{
    // The ready and the armed light can both hang on the icon under the same tag, so removing one
    // is not enough.
    while (Node* indicator = slotOrder_.front()->getChildByTag(kIndicatorTag))
        indicator->removeFromParent();
}

void PartyIcons::addOwnerBacking(int index)
{
    // Needs a valid index, as showOwner does; hasOwner and showHelp accept any.
    iconAt(index)->add(NineSlice::create("stat_backing.png", Rect(0, 0, 60, 15)), Anchor::TopRight, at(1, 1),
                       kOwnerBackingZ);
}

bool PartyIcons::hasOwner(int index) const
{
    return iconAt(index) && iconAt(index)->getChildByTag(kOwnerTag);
}

void PartyIcons::showOwner(int index, const std::string& name, int playerSlot)
{
    // Length is counted in bytes. Seven fit whole, while "Champion", with eight, becomes
    // "Champ..." in smaller type.
    const bool cut = name.size() > kLongestWholeName;
    auto* label = GameLabel::create(cut ? cutToBytes(name, kCutNameLength) + "..." : name, cut ? 5 : 7, FontType::Bold,
                                    ownerColor(playerSlot));
    label->enableOutline(Colors::Black, 1);
    label->setTag(kOwnerTag);
    // Drops the previous name, so that an icon can change owners without two labels on top of each
    // other.
    iconAt(index)->removeChildByTag(kOwnerTag);
    iconAt(index)->add(label, Anchor::BottomLeft, at(0, 1) + Vec2(20, -13), kMarkZ);
}

void PartyIcons::showHelp(int index)
{
    Node* icon = iconAt(index);
    // Further calls do nothing while the icon still has its bubble.
    if (!icon || icon->getChildByTag(kHelpTag))
        return;
    Node* bubble = playMovieOnce("help/help.lwf", icon, at(0.5f, 1), icon->getZOrder() + 1).node;
    bubble->setAnchorPoint(Anchor::BottomMiddle);
    bubble->setTag(kHelpTag);
    bubble->setName("help");
}
