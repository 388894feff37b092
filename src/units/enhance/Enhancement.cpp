/*
 * Runs the unit list in two phases, the choice of a target and then of its materials.
 * setUnitState() binds the cells for the first phase, and a tap on a target leads to
 * showMaterialScene(), which adds the panels and has the cells bound anew. clearMaterialScene()
 * leads back, with or without forgetting the selection. As the selection is static, onEnter()
 * checks the target again and reopens the second phase if it still exists.
 */
#include "units/enhance/Enhancement.h"

#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/EventCallout.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/IconButton.h"
#include "frame/widgets/TouchNode.h"
#include "units/enhance/GrowthTutorial.h"
#include "units/enhance/TargetUnitLayer.h"
#include "units/list/UnitsListLayer.h"
#include "units/widgets/UnitUtil.h"

using namespace eng;

namespace {

/// Long enough for the list to have been rebuilt in its new order.
constexpr float kResortDelay = 0.5f;

// Bonus units and the Amp group cannot be enhanced; setUnitState() darkens them and gives them no
// tap.
bool canBeTarget(const UserUnit& unit)
{
    return !unitManager().isBonusUnit(unit.unitId) &&
           unitManager().getUnitInfoByUnitId(unit.unitId).group != Group::Amp;
}

} // namespace

Enhancement* Enhancement::create()
{
    return make<Enhancement>();
}

Scene* Enhancement::createScene()
{
    return sceneOf(create(), Screen::Enhancement);
}

bool Enhancement::init()
{
    if (!Inventory::init())
        return false;
    checkTutorialStatus();
    if (inTutorial_) {
        // A target left from an earlier visit would make onEnter() reopen the materials instead of
        // pointing out the tutorial's target.
        forgetSelection();
        blockOnFirstEnter = false;
        blockEvent(true, true);
    }
    setupEventCallout();
    SoundManager::getInstance()->preloadSound(SoundGroup::Enhancement);
    return true;
}

void Enhancement::setupEventCallout()
{
    if (subHeader->add(UnitUtil::createOverloadCallout(), Anchor::TopMiddle, at(0.5f, 0) + Vec2(0, 25))) {
        Node* title = subHeader->getChildByName("title");
        // The title moves up only if there is a callout to make room for.
        title->setPositionY(title->getPositionY() + 10);
    }
}

std::string Enhancement::getSubHeaderStr()
{
    return Util::LS("SELECT ENHANCEMENT TARGET");
}

std::string Enhancement::getMaterialSceneTitle()
{
    return Util::LS("SELECT UNITS TO ABSORB");
}

void Enhancement::forgetSelection()
{
    targetUnitId = kNone;
    clearMaterial(materialUnitIds);
}

void Enhancement::onEnter()
{
    checkTutorialStatus();
    // The header's shop may have covered the screen with its panels up, and the list is about to be replaced.
    removePanelsAtOnce();
    Inventory::onEnter();

    // The target may have been sold or morphed since the last visit.
    if (unitManager().getUserUnitById(targetUnitId).userUnitId < 1)
        forgetSelection();

    // The tutorial points at a target only when no selection is being reopened.
    if (targetUnitId > 0)
        after(getMaterialSceneFadeOutSec(), [this] { reopenMaterialScene(); });
    else if (inTutorial_)
        tutorialSelectTarget();
    if (introducesMorph_)
        tutorialNavigateToUnits();
}

void Enhancement::setUnitState()
{
    clearBadges();
    // These refer to cells of the previous list, so they are dropped before the loop looks for
    // them again.
    tutorialTargetCell_ = nullptr;
    tutorialMaterialCell_ = nullptr;
    std::vector<int> inUse = unitManager().getUserUnitsInUse();
    for (const Cell& cell : cells()) {
        if (inTutorial_ && GrowthTutorial::isTarget(cell.unit.unitId))
            tutorialTargetCell_ = cell.node;
        else if (inTutorial_ && cell.unit.unitId == kTutorialMaterialUnitId)
            tutorialMaterialCell_ = cell.node;

        addStatusBadges(cell, inUse);
        bindDetail(cell.node, cell.unit.userUnitId, true);
        if (canBeTarget(cell.unit)) {
            // The id is copied, because `cell` is only a reference within this loop and the tap
            // comes later.
            cell.node->onTouch = [this, id = cell.unit.userUnitId] {
                playSound(Sfx::ButtonPositive);
                showMaterialScene(id);
            };
        } else {
            cell.icon->darken(true);
            // Comes after bindDetail(), so that the long press stays cleared whatever that call
            // has bound.
            cell.node->onLongPressed = nullptr;
        }
    }
}

void Enhancement::showMaterialScene(int userUnitId)
{
    if (inTutorial_)
        blockEvent(true, true);
    // Panels that are already up keep their target; then only the preview and the cells are
    // brought up to date.
    if (!targetPanel_) {
        targetUnitId = userUnitId;
        addTargetUnitPanel(userUnitId);
        addInfoPanel();
    }
    refreshInfoPanel();
    grid_->ScrollToTop();
    setMaterialUnitState();
    if (unitsCount_)
        unitsCount_->setVisible(false);

    showTitle(getMaterialSceneTitle());
    // For now, back returns to the choice of a target instead of leaving the screen.
    // clearMaterialScene() puts the usual handler back.
    getBackButton()->setOnTouch([this] {
        blockEventFor(getMaterialSceneFadeOutSec());
        clearMaterialScene(true);
    });
    if (inTutorial_)
        tutorialSelectMaterial();
}

void Enhancement::reopenMaterialScene()
{
    // The back button may have given the target up while this was waiting.
    if (targetUnitId > 0)
        showMaterialScene(targetUnitId);
}

// With `clearSelection` false the target and materials survive, so that the phase can be reopened
// after sorting or a look at a unit's details.
void Enhancement::clearMaterialScene(bool clearSelection)
{
    showTitle(getSubHeaderStr());
    // Taps are dropped at once, so that no unit can be picked while the panels are leaving. The
    // list and the back button are restored only after that change.
    disableUnitsTouchAction();
    if (clearSelection)
        forgetSelection();
    removeTargetUnitPanel();
    removeInfoPanel();
    after(getMaterialSceneFadeOutSec(), [this] {
        clearBadges();
        refreshData();
        getBackButton()->setOnTouch([this] { slideBackAndPop(); });
    });
}

// Unlike clearMaterialScene(), this keeps the target, drops only the materials and leaves the
// cells as they are.
void Enhancement::deleteMaterialScene()
{
    clearMaterial(materialUnitIds);
    removePanelsAtOnce();
}

void Enhancement::disableUnitsTouchAction()
{
    for (const Cell& cell : cells())
        cell.node->onTouch = nullptr;
}

void Enhancement::sortUnitList()
{
    if (targetUnitId < 1)
        return Inventory::sortUnitList();
    refreshFilterButton();
    // The clearing below refreshes the list after 0.3 seconds, and this reopens the materials at
    // 0.5, when the new cells are there to be bound.
    blockEventFor(kResortDelay, [this] { reopenMaterialScene(); });
    clearMaterialScene(false);
}
