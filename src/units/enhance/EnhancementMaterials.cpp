// Picking an enhancement's materials from the list.
#include "units/enhance/Enhancement.h"

#include "engine/core/Text.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/widgets/TouchNode.h"
#include "units/enhance/MaterialOffer.h"

#include <algorithm>

using namespace eng;

void Enhancement::addMaterial(MaterialIds& materials, int userUnitId)
{
    // As the slots have no gaps, the first empty one comes right after the latest pick.
    if (const auto slot = std::ranges::find(materials, kNone); slot != materials.end())
        *slot = userUnitId;
    debugMaterial(materials);
}

void Enhancement::removeMaterial(MaterialIds& materials, int slot)
{
    // Closes the gap: removing slot 1 from 7, 8, 9 leaves 7, 9. The shift does not clear the last
    // slot, so it is emptied by hand; otherwise a full list would keep its last id twice. `slot`
    // must lie within the array.
    std::shift_left(materials.begin() + slot, materials.end(), 1);
    materials.back() = kNone;
    debugMaterial(materials);
}

void Enhancement::purgeMaterials()
{
    const std::vector<int> inUse = unitManager().getUserUnitsInUse();
    // Goes from the last slot to the first, because a removal moves the later ids down. Counting
    // upwards would skip the id that moved into the freed slot.
    for (int slot = UnitManager::kMaxMaterials - 1; slot >= 0; --slot) {
        const int id = materialUnitIds[slot];
        if (id == kNone)
            continue;
        const UserUnit unit = unitManager().getUserUnitById(id);
        if (unit.isLocked)
            Util::log(format("%d locked!!!!!!!", slot), false);
        // An id that no longer finds its own unit belongs to one that is gone.
        if (id == targetUnitId || unit.userUnitId != id || unit.isLocked || std::ranges::count(inUse, id) > 0)
            removeMaterial(materialUnitIds, slot);
    }
}

void Enhancement::setMaterialUnitState()
{
    clearBadges();
    std::vector<int> inUse = unitManager().getUserUnitsInUse();
    const MaterialOffer offer(targetUnitId, materialUnitIds);
    for (const Cell& cell : cells()) {
        const int id = cell.unit.userUnitId;
        cell.node->onLongPressed = [this, id] {
            // Keeps the selection, so that onEnter() can bring the same materials back after the
            // detail screen.
            clearMaterialScene(false);
            openDetail(id);
        };
        cell.node->onTouch = materialTapFor(cell, inUse, offer);
        cell.node->skipTapInterval = cell.node->onTouch != nullptr;
        // A picked unit is darkened too, yet it keeps its tap, which drops it again.
        cell.icon->darken(!cell.node->onTouch || std::ranges::count(materialUnitIds, id) > 0);
    }
}

TapHandler Enhancement::materialTapFor(const Cell& cell, std::vector<int>& inUse, const MaterialOffer& offer)
{
    const int id = cell.unit.userUnitId;
    const bool inSquad = addStatusBadges(cell, inUse);
    if (id == targetUnitId)
        addBadge(cell, UnitSprite::SELECTED);
    if (id == targetUnitId || inSquad || cell.unit.isLocked)
        return {};

    // Tested before the check for a free slot, so that a picked unit can still be dropped when all
    // ten are used. The badge counts from 1, so slot 0 shows 1. The captured slot is valid only
    // until the materials change, which is why picking and dropping both bind all cells anew.
    if (const auto picked = std::ranges::find(materialUnitIds, id); picked != materialUnitIds.end()) {
        const auto slot = static_cast<int>(picked - materialUnitIds.begin());
        addCounterBadge(cell, slot + 1);
        return [this, slot] { dropMaterial(slot); };
    }
    // Without gaps, a filled last slot means that none is free. Otherwise the unit must bring
    // wanted experience or something beyond it.
    if (materialUnitIds.back() != kNone || !(offer.wantsExp() || offer.addsMoreThanExp(cell.unit)))
        return {};
    return [this, id, leadsOn = inTutorial_ && offer.wantsExp()] { pickMaterial(id, leadsOn); };
}

void Enhancement::pickMaterial(int userUnitId, bool leadsOn)
{
    playSound(Sfx::ButtonPositive);
    addMaterial(materialUnitIds, userUnitId);
    if (leadsOn)
        tutorialSubmit();
    refreshInfoPanel();
    setMaterialUnitState();
}

void Enhancement::dropMaterial(int slot)
{
    playSound(Sfx::ButtonPositive);
    removeMaterial(materialUnitIds, slot);
    // Fewer materials may reach a lower level, so the meter must not grow on from the level
    // remembered before.
    lastReachedLevel_ = 0;
    refreshInfoPanel();
    setMaterialUnitState();
}
