/*
 * Runs the strip along the bottom of the battle: health, party icons, buttons, stage number, par
 * chest and reward tray. init builds what needs no battle data; setup must follow before health,
 * icons or par are touched, because it stores the scene and builds those parts from its model.
 * Taps are passed to the scene, or change its super-power state. Animated health changes and
 * collected rewards hold a turn lock on the scene until they finish, so each lock taken needs its
 * one release.
 */
#include "battle/hud/QuestHudLayer.h"

#include "battle/Quest.h"
#include "battle/hud/ParChest.h"
#include "battle/hud/PartyIcons.h"
#include "battle/hud/RewardTray.h"
#include "coop/QuestSocketManager.h"
#include "engine/core/Text.h"
#include "engine/input/Listener.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/Bar.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDescriptionLayer.h"

#include <algorithm>
#include <cmath>

using namespace eng;

namespace {

// Names of the turn locks. Taking and releasing must use the same one.
constexpr const char* kHealthLock = "Update Player HP";
constexpr const char* kRewardLock = "Reward";

enum ChildTag { kDescriptionTag = 4, kParChestTag = 5 };

constexpr int kTrayZ = -1;

/// On short screens this much of the strip lies below the screen's edge.
constexpr float kShortScreenDrop = 60;
/// Keeps a text's outline on the screen.
constexpr float kEdgeMargin = 7;
constexpr float kButtonScale = 0.75f;
// Used both to place the button and to put it back after a wiggle.
constexpr Place kSuperButtonPlace = at(0, 0.42f) + Vec2(4, 0);
constexpr float kTrayPeekSeconds = 1.5f;
constexpr float kFullBarSeconds = 1.5f;
/// Just longer than the icons take to slide.
constexpr float kIconSlideWait = 0.51f;

Button* stripButton(ButtonType type, const char* key)
{
    auto* button = textButton(type, Util::LS(key), {80, 0});
    button->setScale(kButtonScale);
    return button;
}

Action wiggle()
{
    // The moves cancel out: 2.5 to the left, three times 5 right and 5 left, then 2.5 to the
    // right. Eight jolts take 0.4 seconds, followed by a rest of two, and each round ends where it
    // began.
    const auto jolt = [](float x) { return act::moveBy(0.05f, {x, 0}); };
    return act::forever(
        act::sequence(jolt(-2.5f), act::repeat(act::sequence(jolt(5), jolt(-5)), 3), jolt(2.5f), act::delay(2)));
}

} // namespace

QuestHudLayer* QuestHudLayer::create()
{
    return make<QuestHudLayer>();
}

QuestHudLayer::QuestHudLayer() = default;
QuestHudLayer::~QuestHudLayer() = default;

bool QuestHudLayer::init()
{
    auto* strip = add(Sprite::create("battle_tray.png"), Anchor::BottomLeft, {0, 0});
    if (!strip)
        return false;
    setAnchorPoint(Anchor::BottomLeft);
    setContentSize(strip->getContentSize());
    setPosition(0, Util::isWideScreen() ? 0 : -kShortScreenDrop);

    addButtons();
    layoutTopInfo();
    stageLabel_ = add(outlinedLabel("STAGE 1/5", 10), Anchor::MiddleRight, at(1, 1) - Vec2(kEdgeMargin, 31));
    return tray_ != nullptr;
}

void QuestHudLayer::addButtons()
{
    auto* info = add(textButton(ButtonType::Info, "!", {27, 27}), Anchor::TopRight, at(1, 1) - Vec2(3, 1));
    info->setScale(kButtonScale);
    info->getLabel()->setTextColor(Colors::Black);
    info->getLabel()->setAnchorPoint({0.5f, 0.4f});
    onTap(info, [this] {
        showTray(true);
        after(kTrayPeekSeconds, [this] { showTray(false); });
    });

    menuButton_ = add(stripButton(ButtonType::Normal, "MENU"), Anchor::MiddleRight, at(1, 0.42f) - Vec2(1, 0));
    // Reads scene_ at the tap, so the button can be made before setup has stored the scene.
    onTap(menuButton_.get(), [this] { scene_->showMenu(); });

    superButton_ = add(stripButton(ButtonType::Super, "SUPER"), Anchor::MiddleLeft, kSuperButtonPlace);
    superButton_->setSound(Sfx::ButtonNavigation);
    // Stays off until setSuperButtonActive turns it on.
    superButton_->setActive(false);
    onTap(superButton_.get(), [this] { touchedSuperButton(); });
}

void QuestHudLayer::layoutTopInfo()
{
    tray_ = add(RewardTray::create(0.7f * getContentSize().width), Anchor::TopMiddle, at(0.5f, 1), kTrayZ);
}

void QuestHudLayer::setup(Quest* scene)
{
    // Set first, because the steps below read the model and the multiplayer state through it.
    scene_ = scene;
    parChest_ = ParChest::create();
    parChest_->setTag(kParChestTag);
    // Adding half the chest's width leaves its right edge 9 from the strip's edge: a chest 40 wide
    // has its centre 29 from it.
    add(parChest_.get(), Anchor::Middle, at(1, 0.67f) - Vec2(9 + parChest_->getContentSize().width / 2, 0));
    addHealthBar();
    addPartyIcons();
    listenToIconTouches();
}

void QuestHudLayer::addHealthBar()
{
    healthBar_ = Bar::create(Bar::Color::Green, 0.8f * getContentSize().width,
                             static_cast<float>(scene_->getModel().maxHp), Bar::Color::Red);
    add(healthBar_.get(), Anchor::TopMiddle, at(0.5f, 1) - Vec2(0, 2));

    auto* caption = plainLabel("HP", 10, Colors::Green, FontType::BoldItalic);
    caption->enableOutline(Colors::White, 1);
    add(caption, Anchor::TopLeft, at(0, 1) + Vec2(10, 1));
}

void QuestHudLayer::addPartyIcons()
{
    const std::vector<PartyUnitModel>& party = scene_->getModel().state.partyUnits;
    icons_ = add(PartyIcons::create(party), Anchor::BottomLeft, at(0, 0.7f));
    // Owners' names are for co-op only. Without them hasOwner stays false, and handleRemovedPlayer
    // changes nothing.
    if (!scene_->isMultiplayer())
        return;
    int index = 0;
    for (const PartyUnitModel& unit : party) {
        icons_->addOwnerBacking(index);
        showOwner(index++, unit.ownerUID);
    }
}

void QuestHudLayer::listenToIconTouches()
{
    TouchListener* listener = listenToTouches(true);
    // Claims the touch only when it starts on an icon. The description then stays up as long as
    // the finger does, and a cancelled touch takes it away too.
    listener->onBegan = [this](const Touch& touch) {
        const auto index = icons_->indexAt(touch.location);
        if (index)
            showDescription(*index);
        return index.has_value();
    };
    listener->onEnded = listener->onCancelled = [this](const Touch&) { removeChildByTag(kDescriptionTag); };
}

void QuestHudLayer::showDescription(int index)
{
    playSound(Sfx::ButtonPositive);
    removeChildByTag(kDescriptionTag);
    // The index comes from the icons, which were built from state.partyUnits, so units must be in
    // the same order.
    const UserUnit& unit = scene_->getModel().units.at(static_cast<std::size_t>(index));
    if (auto* description =
            add(UnitDescriptionLayer::createWithUserUnit(unit, false, true), Anchor::BottomMiddle, at(0.5f, 1)))
        description->setTag(kDescriptionTag);
}

void QuestHudLayer::updateBattleNum(int wave, int waves)
{
    stageLabel_->setString(format("STAGE %d/%d", wave, waves));
}

void QuestHudLayer::setPar(int par)
{
    parChest_->setPar(par);
}

float QuestHudLayer::secondsForHealth(float change) const
{
    return healthBar_->getMaxValue() > 0 ? std::abs(change) / healthBar_->getMaxValue() * kFullBarSeconds : 0;
}

void QuestHudLayer::updateHP(float hp, bool animate)
{
    // Sets the bar at once and takes no lock.
    if (!animate) {
        healthBar_->setValue(hp);
        return;
    }
    scene_->incTurnLock(kHealthLock);
    // Worked out before setValue, while the bar still holds the old health to compare with.
    const float seconds = secondsForHealth(healthBar_->getValue() - hp);
    healthBar_->setValue(hp, seconds);
    after(seconds, [this] {
        // Not `hp`: another heal may have overtaken this one.
        healthBar_->setValue(healthBar_->getValue(), 0, true);
        scene_->decTurnLock(kHealthLock);
    });
}

void QuestHudLayer::drainHP()
{
    if (!healthBar_->getDirty())
        return;
    scene_->incTurnLock(kHealthLock);
    const float seconds = secondsForHealth(healthBar_->getTrailingValue() - healthBar_->getValue());
    healthBar_->setValue(healthBar_->getValue(), seconds, true);
    after(seconds, [this] { scene_->decTurnLock(kHealthLock); });
}

int QuestHudLayer::getHP() const
{
    // Drops the fraction, so 99.9 counts as 99.
    return static_cast<int>(healthBar_->getValue());
}

void QuestHudLayer::updatePartyUnits(int activeIndex, bool rotate, const int* turns)
{
    icons_->showCountdowns(activeIndex, turns);
    if (rotate)
        nextIcon();
    // The light goes to whichever icon is first in the row. After a rotation it has to wait for
    // the slide, or it would land on the unit whose turn has just ended. The turns are read now,
    // so the array need not outlive the call.
    if (turns[activeIndex] <= 0)
        after(rotate ? kIconSlideWait : 0, [this] { icons_->showReady(); });
}

void QuestHudLayer::nextIcon()
{
    icons_->slideOn();
}

void QuestHudLayer::setActiveIndex(int index)
{
    // Counts slots from the icon that is first now, so the index matches the squad's order only
    // while the row has not moved on yet.
    icons_->skipOn(index);
}

void QuestHudLayer::setSuperButtonActive(bool active)
{
    // On another player's turn the button keeps its state, whether it was to be turned on or off.
    if (!scene_->isTurn())
        return;
    superButton_->setActive(active);
    // Runs before any new wiggle, so that two never move the button at the same time.
    stopWiggle();
    if (active)
        superButton_->runAction(wiggle());
}

void QuestHudLayer::stopWiggle()
{
    superButton_->stopAllActions();
    // A wiggle stopped halfway leaves the button up to 2.5 off its place.
    superButton_->setPosition(kSuperButtonPlace.in(getContentSize()));
}

// Switches the super power on or off for the coming shot. A tap counts only in the player's turn,
// before the shot, and with the active unit's countdown at exactly 0.
void QuestHudLayer::touchedSuperButton()
{
    // Once fired, the shot keeps the power it was computed with, through the cut-in too.
    if (scene_->getTurnState() != TurnState::PlayerTurn || scene_->hasFired() ||
        scene_->getModel().activeUnit().superPowerTurns != 0)
        return;
    // Only the player whose turn it is tells the others, and does so for switching on and off
    // alike.
    if (scene_->isMultiplayer() && scene_->isTurn())
        scene_->getSynchroniser()->sendShowSuperPower();

    const bool arm = !scene_->getSuperPowerActive();
    scene_->setSuperPowerActive(arm);
    if (arm) {
        // An armed button stands still, and switching off again does not restart the wiggle.
        stopWiggle();
        icons_->showArmed();
    } else {
        // Takes away the ready light along with the armed one.
        icons_->clearIndicators();
    }
}

float QuestHudLayer::showTray(bool open)
{
    tray_->show(open);
    // The length of the slide, the same for opening and closing, so that the caller can wait for
    // it.
    return RewardTray::kSlideSeconds;
}

void QuestHudLayer::gotReward(const EnemyRewardData& reward, Vec2 worldPosition, bool dropped)
{
    // The lock is taken only when collect reports true, and released by its callback. That
    // callback must therefore come after collect has returned, or the release would precede the
    // lock.
    if (tray_->collect(reward, worldPosition, dropped, [this] { scene_->decTurnLock(kRewardLock); }))
        scene_->incTurnLock(kRewardLock);
}

void QuestHudLayer::showHelp(int index)
{
    icons_->showHelp(index);
}

void QuestHudLayer::handleRemovedPlayer(int index, int ownerUid)
{
    // An icon without an owner's name is left alone.
    if (icons_->hasOwner(index))
        showOwner(index, ownerUid);
}

void QuestHudLayer::showOwner(int index, int ownerUid)
{
    const std::vector<UserUnit>& squad = scene_->getModel().units;
    // Any unit of that owner will do, since only the name is read from it. If the squad has none,
    // the label is left empty.
    const auto owned = std::ranges::find(squad, ownerUid, [](const UserUnit& unit) { return unit.owner.uid; });
    icons_->showOwner(index, owned == squad.end() ? "" : owned->owner.name,
                      scene_->getSynchroniser()->getFixedPlayerIndexForUID(ownerUid));
}
