/*
 * Turns the inventory list into a picker for one squad slot. The order, slot and current unit are
 * stored first; `setUnitState` then gives each cell its badges and touch handlers, and a touched
 * candidate leads to the swap confirmation. During the tutorial the same pass picks the cell that
 * `activateTutorial` points at.
 */
#include "units/squad/UpdateSquadUnit.h"

#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "engine/scene/Director.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/TouchNode.h"
#include "units/detail/UnitDetail.h"
#include "units/squad/UnitSwapConfirmation.h"

using namespace eng;

namespace {

constexpr int kPointerZ = 6600;

} // namespace

UpdateSquadUnit* UpdateSquadUnit::create(int order, int slot, int targetUserUnitId)
{
    return make<UpdateSquadUnit>(order, slot, targetUserUnitId);
}

Scene* UpdateSquadUnit::createScene(int order, int slot, int targetUserUnitId)
{
    return sceneOf(create(order, slot, targetUserUnitId), Screen::SquadUpdate);
}

bool UpdateSquadUnit::init(int order, int slot, int targetUserUnitId)
{
    setTargetSquadOrder(order);
    setUnitOrder(slot);
    setTargetUserUnitId(targetUserUnitId);
    return Inventory::init();
}

std::string UpdateSquadUnit::getSubHeaderStr()
{
    return Util::LS("UPDATE SQUAD");
}

void UpdateSquadUnit::onEnter()
{
    // `setUnitState` reads the flag when it picks the tutorial cell, so it is refreshed before the
    // base class enters; pointing comes last because it needs that cell.
    checkTutorialStatus();
    Inventory::onEnter();
    if (inTutorial_)
        activateTutorial();
}

void UpdateSquadUnit::setUnitState()
{
    std::vector<int> inUse = unitManager().getUserUnitsInUse();
    clearBadges();
    tutorialCell_ = nullptr;
    for (const Cell& cell : cells()) {
        const bool inSquad = addStatusBadges(cell, inUse);
        // Keeps the latest `timeObtained` among units in no squad. The comparison is strict, so of
        // times 5, 9 and 9 the first 9 wins. With `tutorialCell_` cleared above, a leftover
        // `tutorialUnit_` from an earlier pass is not compared.
        if (inTutorial_ && !inSquad && (!tutorialCell_ || cell.unit.timeObtained > tutorialUnit_.timeObtained)) {
            tutorialUnit_ = cell.unit;
            tutorialCell_ = cell.node;
        }
        // Must precede the two binders below, which may clear the cell's long press again.
        bindDetail(cell.node, cell.unit.userUnitId, true);
        if (cell.unit.userUnitId == targetUserUnitId_)
            bindCurrentUnit(cell);
        else
            bindCandidate(cell);
    }
}

void UpdateSquadUnit::bindCurrentUnit(const Cell& cell)
{
    addBadge(cell, UnitSprite::SELECTED);
    cell.node->onTouch = [this] {
        slideOutAndPush([this] { return UnitDetail::createSceneWithUserUnitId(targetUserUnitId_); });
    };
    cell.node->onLongPressed = nullptr;
}

void UpdateSquadUnit::bindCandidate(const Cell& cell)
{
    // The id is copied into the handler, since `cell` is only a reference for the duration of the
    // loop.
    cell.node->onTouch = [this, candidate = cell.unit.userUnitId] {
        playSound(Sfx::ButtonPositive);
        director().pushScene(UnitSwapConfirmation::createScene(targetUserUnitId_, candidate, squadOrder_, slot_));
    };
    if (inTutorial_)
        cell.node->onLongPressed = nullptr;
}

void UpdateSquadUnit::checkTutorialStatus()
{
    inTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Squad);
}

void UpdateSquadUnit::activateTutorial()
{
    // Without a unit outside the squads there is no target, and no touch blocker is shown.
    if (!tutorialCell_)
        return;
    showTouchBlocker(true, tutorialCell_.get());
    pointAt(tutorialCell_, {widthOf(tutorialCell_) / 2, -6}, Pointing::Up, kPointerZ);
}
