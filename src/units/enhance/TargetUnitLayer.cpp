/*
 * Draws the panel for the unit being enhanced: its icon, level, loot, experience meter and stats.
 * `init` stores the target and the materials first, because the icons and the stats panel are
 * built from them, and leaves the labels empty. `setState` then fills the labels, moves the meter
 * and replaces the stats panel. The setters only store their values, so they have to be called
 * before the `setState` that is to show them.
 */
#include "units/enhance/TargetUnitLayer.h"

#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "frame/widgets/Bar.h"
#include "frame/widgets/Widgets.h"
#include "units/enhance/EnhancementStatsPanelLayer.h"
#include "units/enhance/ExpPreview.h"
#include "units/widgets/UnitSprite.h"
#include "units/widgets/UnitUtil.h"

#include <algorithm>

using namespace eng;

namespace {

// Marks the loot label's tint, so that `showLoot` can stop it without holding on to the action.
constexpr int kLootTintTag = 99;
constexpr int kOverIconZ = 4;
constexpr float kBarWidth = 150;
constexpr float kFillSeconds = 0.5f;

} // namespace

TargetUnitLayer* TargetUnitLayer::create(const UserUnit& target, const UnitManager::MaterialIds& materials)
{
    return make<TargetUnitLayer>(target, materials);
}

bool TargetUnitLayer::init(const UserUnit& target, const UnitManager::MaterialIds& materials)
{
    setTarget(target);
    setMaterials(materials);
    setIgnoresAnchorForPosition(false);
    setAnchorPoint(Anchor::Middle);
    setContentSize(kSize);

    panel_ = add(UnitUtil::createWindow(kSize), Anchor::TopMiddle, centred);
    if (!panel_)
        return false;
    panel_->setName("unitPanel");
    if (auto* tab = panel_->add(Sprite::create("heading_label_green.png"), Anchor::MiddleRight, at(1, 1) + Vec2(5, 0)))
        tab->add(outlinedLabel(Util::LS("TARGET UNIT"), 12), Anchor::Middle, centred);
    addIcons();
    showStats(0, 0);
    addMeter();
    return true;
}

void TargetUnitLayer::addIcons()
{
    icon_ = UnitManager::getUnitSprite(target_.unitId);
    const Vec2 half = icon_->getContentSize().centre();
    panel_->add(icon_.get(), Anchor::Middle, at(0, 1) + Vec2(5 + half.x, -5 - half.y))->setScale(0.75f);
    icon_->setName("unitSprite");
    levelLabel_ = icon_->add(outlinedLabel("", 12), Anchor::Middle, at(0.5f, 0), kOverIconZ);

    Sprite* launchType = UnitUtil::getLaunchTypeSprite(target_.unitId);
    // The picture is placed by its middle, so half its width is added to leave a gap of 5 beside
    // the icon. The loot picture takes the same x and so stands centred below it.
    const float x = rightOf(icon_) + widthOf(launchType) / 2 + 5;
    panel_->add(launchType, Anchor::TopMiddle, {x, kSize.height - 15});
    Sprite* loot = panel_->add(UnitUtil::getLuckImg(), Anchor::TopMiddle, {x, bottomOf(launchType) - 2});
    lootLabel_ = loot->add(outlinedLabel("", 12), Anchor::Middle, at(0.5f, 0));
    lootLabel_->setName("loot");
}

void TargetUnitLayer::addMeter()
{
    constexpr float kHeight = 31.5f;
    constexpr float y = 2 + kHeight / 2;
    auto* meter = panel_->add(NineSlice::create("xp_meter.png", {0, 0, 206.5f, kHeight}, {10, 0, 5, kHeight}),
                              Anchor::Middle, at(0.5f, 0) + Vec2(0, 34));
    meter->setContentSize({265, kHeight});

    expBar_ = meter->add(Bar::create(Bar::Color::Blue, kBarWidth, 1, Bar::Color::None), Anchor::MiddleLeft, {12, y});
    const Node* caption =
        meter->add(plainLabel(Util::LS("NEW LEVEL"), 12), Anchor::MiddleLeft, {rightOf(expBar_) + 8, y});
    reachedLevelLabel_ = meter->add(plainLabel("", 14), Anchor::Middle, {rightOf(caption) + 18, y});
    reachedLevelLabel_->setName("reachedLevel");
    expLabel_ = meter->add(outlinedLabel("", 12), Anchor::Middle, {kBarWidth / 2, y});
    expLabel_->setName("experience");
}

void TargetUnitLayer::setState(int shownProgress, int need, int delta, int level, int reachedLevel, int maxLevel,
                               int currentLoot, int newLoot)
{
    levelLabel_->setString(Util::LS("Lv") + format("%d/%d", level, maxLevel));
    showLoot(currentLoot, newLoot);
    Util::log("refreshing stats panel layer...");
    showStats(delta, reachedLevel);

    // At the highest level there is no next level to measure against, so the meter is full.
    // Returning here keeps the numbers below from overwriting "MAX".
    if (level >= maxLevel) {
        expBar_->setValue(1);
        expLabel_->setString(Util::LS("MAX"));
        reachedLevelLabel_->setString(std::to_string(level));
        return;
    }
    // With `shownProgress` 30, `need` 100 and `delta` 50, the bar jumps to 0.3, the label reads
    // 80/100, and the bar then grows to the fill for 80. A `delta` of 90 makes 120, which the
    // label caps at 100/100.
    const int progress = shownProgress + delta;
    // A `need` of zero would divide by zero, so it counts as a full bar.
    expBar_->setValue(need > 0 ? static_cast<float>(shownProgress) / static_cast<float>(need) : 1);
    expLabel_->setString(Util::LS("XP") + format(" %d/%d", std::min(progress, need), need));
    reachedLevelLabel_->setString(std::to_string(reachedLevel));
    // A negative sum leaves the bar at the value set above, without growth.
    if (progress >= 0)
        expBar_->setValue(meterFill(progress, need), kFillSeconds);
}

// Stops the tint of an earlier call before it resets the colour, since a running tint would go on
// changing it and a stopped one can leave it half tinted. From 3 to 5 the label shows 5 and is
// tinted again; from 5 to 5 it stays white.
void TargetUnitLayer::showLoot(int currentLoot, int newLoot)
{
    lootLabel_->setString(std::to_string(newLoot));
    lootLabel_->stopActionByTag(kLootTintTag);
    lootLabel_->setColor(Colors::White);
    Util::log(format("newLoot = %d curLoot = %d", newLoot, currentLoot), false);
    if (currentLoot < newLoot)
        lootLabel_->runAction(EnhancementStatsPanelLayer::getTintAction(false), kLootTintTag);
}

// The stats panel is handed the target, materials and gain when it is created, so each call swaps
// in a new one. `init` makes the first with no gain, before any state is known.
void TargetUnitLayer::showStats(int gainedExp, int reachedLevel)
{
    panel_->removeChild(statsPanel_);
    statsPanel_ = panel_->add(EnhancementStatsPanelLayer::create(target_, materials_, gainedExp, reachedLevel),
                              Anchor::Middle, at(0.5f, 1) + Vec2(36, -36));
}

void TargetUnitLayer::disableTouch()
{
    icon_->clearHandlers();
}
