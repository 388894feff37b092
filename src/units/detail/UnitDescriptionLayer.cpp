/*
 * Shows one unit as a compact card or a full description with its skill boxes. The unit comes from
 * an owned unit's id, a unit's general id or a ready record; the creators store this with a mode,
 * and init() fills in what is missing before it lays out the view. The mode then decides where
 * level, loot and stats are read from. In the full view of an owned unit a lock can be toggled,
 * which asks the server first and changes the picture once it has agreed.
 */
#include "units/detail/UnitDescriptionLayer.h"

#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/action/Actions.h"
#include "engine/core/Text.h"
#include "frame/BaseScene.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/SkillBoxes.h"
#include "units/widgets/StatsPanelLayer.h"
#include "units/widgets/UnitSprite.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

constexpr float kWidth = 300;
constexpr float kSmallHeight = 120;
/// What the full view needs beside its two skill boxes.
constexpr float kFullFixedHeight = 128;
constexpr float kBoxGap = 7;
constexpr Size kCaptionSize{100, 14};
constexpr int kLevelZ = 10;

const char* lockPicture(bool locked)
{
    return locked ? "icon_lock_enabled.png" : "icon_lock_disabled.png";
}

} // namespace

UnitDescriptionLayer* UnitDescriptionLayer::createWithUserUnitId(int userUnitId, bool small, bool withLock)
{
    // The info stays empty here, as init() looks it up from the unit.
    return build(Mode::UserUnitId, unitManager().getUserUnitById(userUnitId), {}, small, withLock);
}

UnitDescriptionLayer* UnitDescriptionLayer::createWithUnitId(int unitId, bool small, bool withLock)
{
    return build(Mode::UnitId, {}, unitManager().getUnitInfoByUnitId(unitId), small, withLock);
}

UnitDescriptionLayer* UnitDescriptionLayer::createWithUserUnit(const UserUnit& unit, bool small, bool withLock)
{
    return build(Mode::UserUnit, unit, {}, small, withLock);
}

UnitDescriptionLayer* UnitDescriptionLayer::build(Mode mode, const UserUnit& unit, const UnitInfo& info, bool small,
                                                  bool withLock)
{
    auto* layer = new UnitDescriptionLayer(mode);
    layer->keepForFrame();
    // Both records have to be in place before init(), which reads them to choose and fill the
    // view.
    layer->setUserUnit(unit);
    layer->setUnitInfo(info);
    return layer->init(small, withLock) ? layer : nullptr;
}

bool UnitDescriptionLayer::init(bool small, bool withLock)
{
    // A layer made from a unit id already has its info. The other modes derive it from the owned
    // unit, and a unit id below 1, such as 0, stands for an empty slot that shows titles without
    // skills.
    if (mode_ != Mode::UnitId) {
        info_ = unitManager().getUnitInfoByUnitId(unit_.unitId);
        noUnit_ = unit_.unitId < 1;
    }
    if (small)
        createSmallView();
    else
        createFullView(withLock);
    return true;
}

// Builds what both views share and has to run first in each, since the rest is placed by window_,
// icon_ and statsPanel_. The height is needed up front because positions count from the bottom:
// the icon's centre lies 33 below the top edge.
void UnitDescriptionLayer::addFrame(float height, DisplayIcon displayIcon)
{
    setContentSize({kWidth, height});
    window_ = add(UnitUtil::createWindow(getContentSize()), Anchor::Middle, centred);
    window_->setName("bg_panel");

    icon_ = window_->add(UnitSprite::create(info_.id), Anchor::Middle, {38, height - 33});
    icon_->setOnLongPressed({});
    // Scaled before the stats panel is added, whose position is taken from the icon's right and
    // top edges.
    icon_->setScale(0.75f);
    statsPanel_ = window_->add(createStatsPanel(displayIcon), Anchor::TopLeft, {rightOf(icon_) + 8, topOf(icon_)});
}

// Picks the factory that matches the data at hand: the owned unit's id, the general unit id, or
// the whole record.
StatsPanelLayer* UnitDescriptionLayer::createStatsPanel(DisplayIcon displayIcon) const
{
    if (mode_ == Mode::UserUnitId)
        return StatsPanelLayer::create(unit_.userUnitId, displayIcon);
    if (mode_ == Mode::UnitId)
        return StatsPanelLayer::createWithUnitId(info_.id, displayIcon);
    return StatsPanelLayer::createWithUserUnit(unit_, displayIcon);
}

void UnitDescriptionLayer::addLevelLabel()
{
    // A general unit has no level of its own and is shown at level 1, so it never counts as maxed.
    // An owned unit at 5 of 20 reads "5/20"; from 20 on the text for the highest level takes its
    // place.
    const bool maxed = mode_ != Mode::UnitId && unit_.level >= info_.maxLevel;
    const std::string level =
        maxed ? " " + Util::LS("Level Max") : format("%d/%d", mode_ == Mode::UnitId ? 1 : unit_.level, info_.maxLevel);
    icon_->add(outlinedLabel(Util::LS("Lv") + level, 16), Anchor::Middle, at(0.5f, 0), kLevelZ);
}

void UnitDescriptionLayer::createSmallView()
{
    using namespace SkillBoxes;
    addFrame(kSmallHeight, DisplayIcon::NONE);
    Node* power = window_->add(caption(Util::LS("Super Power"), kCaptionSize, 12, kTitleColor), Anchor::TopLeft,
                               {leftOf(statsPanel_), bottomOf(statsPanel_) - 3});
    // The title is moved 5 to the left to make room for the picture added at the end.
    Node* bump = window_->add(caption(Util::LS("BUMP"), kCaptionSize, 12, kTitleColor, -5), Anchor::TopLeft,
                              {rightOf(power) + 10, topOf(power)});
    // An empty slot keeps its frame and the two titles; everything below reads data of a real
    // unit.
    if (noUnit_)
        return;

    addLevelLabel();
    const Node* launchType = icon_->add(UnitUtil::getLaunchTypeSprite(info_.id), Anchor::TopLeft, {5, -10});
    // A general unit shows the loot it starts with, an owned one the loot it has now.
    icon_->add(UnitUtil::createLootIcon(mode_ == Mode::UnitId ? info_.initialLoot : unit_.loot), Anchor::TopLeft,
               {rightOf(launchType) + 10, topOf(launchType)});

    // Leaves a strip of 12 under the titles, in which the turns label stands above the skill's
    // name.
    const float namesTop = bottomOf(power) - 12;
    window_->add(turnsLabel(info_.turns, 10), Anchor::TopMiddle, {power->getBoundingBox().midX(), bottomOf(power) + 1});
    window_->add(skillName(info_.superPowerId, 12), Anchor::TopLeft, {leftOf(power) + 8, namesTop});
    window_->add(skillName(info_.powerId, 12), Anchor::TopLeft, {leftOf(bump) + 8, namesTop});
    if (Sprite* picture = unitManager().getUnitComboImg(info_.id))
        bump->add(picture, Anchor::Middle, at(1, 0.5f) - Vec2(widthOf(picture) / 2, 0))->setScale(0.6f);
}

void UnitDescriptionLayer::createFullView(bool withLock)
{
    // Both skill boxes are made before the frame because their heights, which depend on the
    // descriptions, decide the window's. Two boxes at their smallest, 36 each, give 128 + 72 =
    // 200.
    Node* power = SkillBoxes::superPowerBox(info_, !noUnit_);
    Node* bump = SkillBoxes::bumpBox(info_, !noUnit_);
    addFrame(kFullFixedHeight + heightOf(power) + heightOf(bump), DisplayIcon::LOOT);
    addLevelLabel();

    float top = bottomOf(icon_) - 10;
    // Stacks the boxes downwards: each one starts 7 below the bottom of the one before.
    for (Node* box : {SkillBoxes::traitsBox(info_), power, bump})
        top = bottomOf(window_->add(box, Anchor::TopMiddle, {kWidth / 2, top})) - kBoxGap;

    // Toggling sends unit_.userUnitId to the server, so the lock belongs to the mode that was
    // opened with such an id.
    if (mode_ != Mode::UserUnitId || !withLock)
        return;
    addLockStatusToFullView();
    statusLabel_ = window_->add(wrappedLabel("", 14, SkillBoxes::kBoxWidth, HAlign::Right, FontType::Bold, true),
                                Anchor::Middle, {kWidth / 2, topOf(icon_) + 20});
    // Invisible until showLockState() fades a message in.
    statusLabel_->setOpacity(0);
}

void UnitDescriptionLayer::addLockStatusToFullView()
{
    lockSprite_ = window_->add(Sprite::create(lockPicture(unit_.isLocked)), Anchor::BottomLeft,
                               {rightOf(statsPanel_) + 8, bottomOf(statsPanel_)});
    // Other players' units show the picture but do not react to taps. The touch area is four times
    // the picture's size in each direction, so 20 by 20 becomes 80 by 80.
    if (lockSprite_ && unit_.uid == userManager().getUserData().uid)
        onTap(lockSprite_->add(TouchNode::create(lockSprite_->getContentSize() * 4), Anchor::Middle, centred),
              [this] { toggleLock(); });
}

void UnitDescriptionLayer::toggleLock()
{
    // Loading state and error popup belong to the screen, so the layer has to be its direct child;
    // under any other parent a tap does nothing.
    auto* screen = dynamic_cast<BaseScene*>(getParent());
    if (!screen)
        return;
    // This is the state being asked for. unit_.isLocked stays as it is until the server agrees, so
    // after a failure the picture and the next tap still start from the old state.
    const bool locked = !unit_.isLocked;
    screen->showLoading(true);
    playSound(locked ? Sfx::ButtonPositive : Sfx::ButtonNegative);

    const auto onAnswer = [this, screen, locked](const ManagerRequest::Status& status) {
        screen->showLoading(false);
        if (status.ok())
            showLockState(locked);
        else
            screen->showPopup(Util::LS("Error"), status.message);
    };
    // The answer may arrive after the layer or the screen is gone, and the callback uses plain
    // pointers to both, hence the two guards.
    unitManager().postUnitUpdateLockStatus(unit_.userUnitId, locked, whileAlive(screen, whileAlive(this, onAnswer)));
}

void UnitDescriptionLayer::showLockState(bool locked)
{
    Util::log(format("Server lock status changed to %d. Now updating client's data...", locked));
    unit_.isLocked = locked;
    updateLockSprite(locked);
    statusLabel_->setString(Util::LS(locked ? "UNIT IS LOCKED" : "UNIT IS UNLOCKED"));
    // Ends a message still fading from an earlier toggle, which would otherwise change the opacity
    // at the same time as the new one. The whole sequence takes three seconds.
    statusLabel_->stopAllActions();
    statusLabel_->runAction(act::sequence(act::fadeIn(1), act::delay(1), act::fadeOut(1)));
}

void UnitDescriptionLayer::updateLockSprite(bool locked)
{
    if (lockSprite_)
        lockSprite_->setTexture(lockPicture(locked));
}
