/*
 * Guides the player through the tutorial's growth steps and gets them going again after a failed
 * request. recover asks for the user's current state to learn whether the step was completed after
 * all; if it was, reloadAndGoOn fetches the remaining data one piece after another before moving
 * to the next step.
 */
#include "units/enhance/GrowthTutorial.h"

#include "data/goal/GoalManager.h"
#include "data/item/ItemManager.h"
#include "data/tracking/TrackingManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "frame/menu/MenuScene.h"
#include "frame/widgets/TouchNode.h"
#include "units/leader/Starters.h"

#include <algorithm>
#include <array>
#include <span>

using namespace eng;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace GrowthTutorial {

namespace {

using Reload = void (*)(StatusCallback);

constexpr std::array<Reload, 5> kReloads{
    [](StatusCallback onDone) { unitManager().syncUserUnit(std::move(onDone)); },
    [](StatusCallback onDone) { unitManager().syncSquad(std::move(onDone)); },
    [](StatusCallback onDone) { itemManager().syncUserItem(std::move(onDone)); },
    [](StatusCallback onDone) { unitManager().syncUserUnitCollection(std::move(onDone)); },
    [](StatusCallback onDone) { goalManager().syncUserGoal(std::move(onDone)); },
};

// Runs the first reload and calls itself with the rest once that succeeds; an empty span means it
// is done. After a failure the same span is tried again, so finished reloads are not repeated. The
// span views the static kReloads and therefore stays valid across the callbacks.
void reloadAndGoOn(MenuScene* screen, std::span<const Reload> reloads)
{
    if (reloads.empty())
        return tutorialManager().goToNextTutorialStep();
    reloads.front()(whileAlive(screen, [=](const Status& status) {
        if (status.ok())
            return reloadAndGoOn(screen, reloads.subspan(1));
        screen->showFailure(status, [=] {
            screen->showLoading(true);
            reloadAndGoOn(screen, reloads);
        });
    }));
}

} // namespace

bool isTarget(int unitId)
{
    return std::ranges::count(kStarters, unitId, &Starter::unitId) > 0;
}

void guideToCell(BaseScene* screen, TouchNode* cell)
{
    cell->onLongPressed = nullptr;
    // The old handler is copied into the new one before being replaced, and is called after the
    // guidance has ended. The cell must have a handler, since calling an empty one throws.
    cell->onTouch = [screen, tap = cell->onTouch] {
        screen->endGuidance();
        tap();
    };
    screen->showTouchBlocker(true, cell, true, true);
    screen->pointAt(cell, {widthOf(cell) / 2, 0});
}

void trackIfCompleted(ForcedTutorialId step)
{
    if (tutorialManager().getCurrentForcedTutorialStepData().completedStep == step)
        trackingManager().trackTutorialStep(step);
}

void recover(MenuScene* screen, ForcedTutorialId step, const std::function<void()>& retry)
{
    screen->showLoading(true);
    userManager().syncUser(whileAlive(screen, [=](const Status& status) {
        // Going on requires both a successful sync and a step that is no longer next. A failed
        // sync proves nothing, so it leads to `retry` as well.
        if (status.ok() && !tutorialManager().isNextStep(step))
            return reloadAndGoOn(screen, kReloads);
        screen->showLoading(false);
        retry();
    }));
}

} // namespace GrowthTutorial
