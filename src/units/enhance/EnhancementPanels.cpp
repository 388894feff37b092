// The two panels of the material selection: the target's preview above the list, and the price below it.
#include "units/enhance/Enhancement.h"

#include "data/user/UserManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/NineSlice.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDetail.h"
#include "units/enhance/ExpPreview.h"
#include "units/enhance/TargetUnitLayer.h"
#include "units/list/UnitsListLayer.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

// The panels and the unit cells share this duration, so they move together, and slideAway waits
// just as long before it removes a panel.
constexpr float kSeconds = Enhancement::getMaterialSceneFadeOutSec();
constexpr float kTargetHeight = TargetUnitLayer::kSize.height;
constexpr float kInfoHeight = 70;
constexpr int kInfoPanelZ = 90;
constexpr Vec2 kButtonMargin{20, 15};

/// How far the cells slide down to clear the target panel.
float cellDrop()
{
    return kTargetHeight + TargetUnitLayer::getPaddingTop();
}

// Starts the fade and, beside it, a timer of equal length that takes the panel out of its parent.
// The panel remains a child until then, so callers turn its touches off first and drop their own
// pointer to it straight afterwards.
void slideAway(Node* panel, Vec2 by)
{
    MenuScene::runFadeOutAction(panel, by, kSeconds);
    panel->runAction(act::sequence(act::delay(kSeconds), act::removeSelf()));
}

} // namespace

// The extra height the list's content gets while the panels are up. addTargetUnitPanel adds it and
// removeTargetUnitPanel subtracts it, so it must give the same value both times or the content
// height drifts.
float Enhancement::roomForPanels()
{
    return cellDrop() + getPaddingBottom() + getMaterialsPaddingBottom();
}

// Applies `shift` to each cell at once and then animates it by `move`. The jump makes up for a
// change of the content's height, while the slide is the part the player is meant to see.
void Enhancement::moveUnits(Vec2 move, Vec2 shift)
{
    const Action slide = act::easeInOut(act::moveBy(kSeconds, move), 2);
    for (const Cell& cell : cells()) {
        cell.node->setPosition(cell.node->getPosition() + shift);
        cell.node->runAction(slide);
    }
}

// Opens room at the top of the list, puts the target's panel there and records where its
// experience meter starts. The panel is a child of the scroll view, so it scrolls with the cells.
void Enhancement::addTargetUnitPanel(int userUnitId)
{
    const UserUnit target = unitManager().getUserUnitById(userUnitId);
    targetPanel_ = TargetUnitLayer::create(target, materialUnitIds);

    uix::ScrollView* list = grid_->getScrollView();
    const Size content = list->getContentSize() + Size(0, roomForPanels());
    list->setContentSize(content);
    // The content has just grown at its top edge, so the cells first jump up by the whole growth
    // to keep their distance from that edge, then slide down by the panel's height and padding.
    moveUnits({0, -cellDrop()}, {0, roomForPanels()});
    list->addChild(targetPanel_);
    // The starting height and the move add up to content.height less the top padding, which is
    // where the panel comes to rest after dropping in by its own height.
    runFadeInAction(targetPanel_,
                    {content.width / 2, content.height + kTargetHeight - TargetUnitLayer::getPaddingTop()},
                    {0, -kTargetHeight}, kSeconds);

    targetPanel_->getIcon()->setOnTouch([this] {
        clearMaterialScene(true);
        playSound(Sfx::ButtonPositive);
    });
    // The id is captured by value, so the detail screen opens for this unit whatever
    // clearMaterialScene does to the selection beforehand.
    targetPanel_->getIcon()->setOnLongPressed([this, userUnitId] {
        clearMaterialScene(false);
        slideOutAndPush([userUnitId] {
            playSound(Sfx::ButtonPositive);
            return UnitDetail::createSceneWithUserUnitId(userUnitId);
        });
    });
    // The baseline for refreshPreview, which animates from the progress and level shown last.
    // Without it the first refresh would start from the figures of an earlier target.
    shownProgress_ = target.levelupExp;
    lastReachedLevel_ = target.level;
}

// Does nothing when no panel is up, so it can be called more than once.
void Enhancement::removeTargetUnitPanel()
{
    if (!targetPanel_)
        return;
    grid_->ScrollToTop();
    moveUnits({0, cellDrop()}, {});
    uix::ScrollView* list = grid_->getScrollView();
    list->setContentSize(list->getContentSize() + Size(0, -roomForPanels()));
    // The panel stays on screen for kSeconds while it slides off, and a tap on its icon in that
    // time would clear the scene again.
    targetPanel_->disableTouch();
    slideAway(targetPanel_, {0, kTargetHeight});
    targetPanel_ = nullptr;
}

// Builds the price panel with its two buttons and slides it in from the right: it starts one full
// width to the side and moves back by that width.
void Enhancement::addInfoPanel()
{
    const float width = getContentSize().width;
    infoPanel_ = add(UnitUtil::createWindow({width, kInfoHeight}), Anchor::BottomLeft, {0, 0}, kInfoPanelZ);
    swallowTouches(infoPanel_);
    addEnhanceButton();
    auto* back =
        infoPanel_->add(textButton(ButtonType::Cancel, Util::LS("BACK"), {80, 40}), Anchor::BottomLeft, kButtonMargin);
    onTap(back, [this] { clearMaterialScene(true); });
    runFadeInAction(infoPanel_, {width, topOf(footer) + 10}, {-width, 0}, kSeconds);
}

// The button is created without text, because its face is put together from three pieces: the
// caption, the credit icon and the cost. They take the z order of the button's own empty label so
// that they are drawn at its level.
void Enhancement::addEnhanceButton()
{
    enhanceButton_ = infoPanel_->add(textButton(ButtonType::Confirm, "", {180, 40}), Anchor::BottomRight,
                                     at(1, 0) + Vec2(-kButtonMargin.x, kButtonMargin.y));
    enhanceButton_->setName("enhanceButton");
    enhanceButton_->setSound(Sfx::PurchaseConfirm);
    onTap(enhanceButton_, [this] {
        if (inTutorial_)
            endGuidance();
        onEnhanceTouched();
    });

    const int z = enhanceButton_->getLabel()->getZOrder();
    const float y = 4 + heightOf(enhanceButton_) / 2;
    enhanceButton_->add(outlinedLabel(Util::LS("ENHANCE"), 15), Anchor::MiddleLeft, {10, y}, z);
    enhanceButton_->add(Sprite::create("icon_credits.png"), Anchor::Middle, {86, y}, z)->setScale(0.72f);
    costLabel_ = enhanceButton_->add(outlinedLabel("", 12), Anchor::MiddleRight, at(1, 0) + Vec2(-10, y), z);
    costLabel_->setName("cost");
}

// Brings both panels into line with the current selection, creating the price panel on first use.
// The target's panel must already exist, since refreshPreview uses it without a check.
void Enhancement::refreshInfoPanel()
{
    if (!infoPanel_)
        addInfoPanel();
    // This comes first because the button's state, the cost and the preview are all worked out
    // from materialUnitIds.
    purgeMaterials();
    enhanceButton_->setActive(!isMaterialEmpty(materialUnitIds));
    const int cost = unitManager().getEnhancementCost(targetUnitId, materialUnitIds);
    costLabel_->setString(Util::getStringWithComma(cost));
    // A cost equal to the credit is still affordable and stays white. Red is only a hint: the
    // button remains active, and onEnhanceTouched does the refusing.
    costLabel_->setTextColor(cost > userManager().getUserData().credit ? Colors::Red : Colors::White);
    refreshPreview();
}

void Enhancement::refreshPreview()
{
    const UnitManager& units = unitManager();
    const UserUnit target = units.getUserUnitById(targetUnitId);
    const UnitInfo info = units.getUnitInfoByUnitId(target.unitId);
    const int gain = units.getGainedExp(targetUnitId, materialUnitIds);
    const int reached = units.getReachedLevel(targetUnitId, gain);
    const ExpPreview meter = previewExp(target.level, target.levelupExp + gain, reached, info.maxLevel,
                                        [&](int level) { return units.getExpNeeded(info.rarity, level); });
    // The meter moves on from where it stood unless a higher level is now reached, in which case
    // it fills from empty. With 40 shown and 70 reached on the same level it starts at 40 and
    // moves by 30; on a new level it starts at 0 and moves by 70.
    const int start = reached > lastReachedLevel_ ? 0 : shownProgress_;

    targetPanel_->setTarget(target);
    targetPanel_->setMaterials(materialUnitIds);
    targetPanel_->setState(start, meter.need, meter.progress - start, target.level, reached, info.maxLevel, target.loot,
                           units.getReachedLoot(targetUnitId, materialUnitIds));
    lastReachedLevel_ = reached;
    shownProgress_ = meter.progress;
}

void Enhancement::removeInfoPanel()
{
    if (!infoPanel_)
        return;
    // The selection may be gone before the button is.
    enhanceButton_->setEnableTouch(false);
    slideAway(infoPanel_, {widthOf(infoPanel_), 0});
    infoPanel_ = nullptr;
}

// The variant without animation. Both pointers are cleared, so a later refreshInfoPanel builds a
// new price panel instead of using the removed one.
void Enhancement::removePanelsAtOnce()
{
    if (targetPanel_)
        targetPanel_->removeFromParent();
    removeChild(infoPanel_);
    targetPanel_ = nullptr;
    infoPanel_ = nullptr;
}
