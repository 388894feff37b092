/*
 * Leads the player through the forced tutorial and records which triggered tutorials are done.
 * Each loaded step pairs a completed step with the one that follows, and `currentStep` names the
 * last completed one, so looking up its row tells what comes next. Posting a completion moves
 * `currentStep` once the answer is applied, while goToNextTutorialStep only opens a screen. The
 * steps have to be loaded before progress is set, because unknown steps are refused.
 */
#include "data/tutorial/TutorialManager.h"

#include "data/Answers.h"
#include "data/DataManager.h"
#include "data/Tables.h"
#include "data/tracking/TrackingManager.h"
#include "engine/scene/Director.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

using namespace eng;
using ManagerRequest::DataCallback;

TutorialManager& tutorialManager()
{
    return *dataManager().getTutorialManager();
}

void TutorialManager::loadForcedTutorialStepData(const Value& steps)
{
    forcedSteps_.clear();
    for (const auto& [key, row] : steps.asMap()) {
        const TutorialStep step{ForcedTutorialId{row["completed_step"].asInt()},
                                ForcedTutorialId{row["next_step"].asInt()}};
        // Keyed by the row's own "completed_step", not by the key of the incoming map. `emplace`
        // keeps the first of two rows with the same step.
        forcedSteps_.emplace(step.completedStep, step);
    }
}

void TutorialManager::loadTriggeredTutorialData(const Value& rows)
{
    completedTriggered_.clear();
    for (const Value& row : rows.asList()) {
        const int id = row["tutorial_id"].asInt();
        markTriggeredTutorialCompletion(TriggeredTutorialId{id});
        Util::log("Loaded triggered tutorial data... Id: " + std::to_string(id));
    }
}

TutorialStep TutorialManager::getCurrentForcedTutorialStepData() const
{
    return findOrEmpty(forcedSteps_, currentStep);
}

bool TutorialManager::isForcedTutorialComplete() const
{
    // Goes by the loaded row of the current step, so Complete needs a row of its own in the data.
    return getCurrentForcedTutorialStepData().completedStep == ForcedTutorialId::Complete;
}

bool TutorialManager::isNextStep(ForcedTutorialId step) const
{
    return getCurrentForcedTutorialStepData().nextStep == step;
}

void TutorialManager::goToNextTutorialStep()
{
    const ForcedTutorialId next = getCurrentForcedTutorialStepData().nextStep;
    Util::log("Will go to next tutorial steps : " + std::to_string(static_cast<int>(next)));
    // The cases name the step to come, not the screen that opens: Summon opens the morph target
    // selection, and Morph opens the enhancement screen. Enhancement alone pushes its scene, which
    // keeps the present one underneath; the others replace it. Any other step opens nothing.
    switch (next) {
    case ForcedTutorialId::Battle:
        return director().replaceScene(routes().title(false, false));
    case ForcedTutorialId::Enhancement:
        return director().pushScene(routes().home());
    case ForcedTutorialId::Morph:
        return director().replaceScene(routes().enhancement());
    case ForcedTutorialId::Summon:
        return director().replaceScene(routes().morphTargetSelect());
    case ForcedTutorialId::Squad:
        return director().replaceScene(routes().units());
    case ForcedTutorialId::Mission:
        return director().replaceScene(routes().editSquad());
    default:
        return;
    }
}

void TutorialManager::postForcedTutorialStepCompletion(ForcedTutorialId step, DataCallback<Value> onDone)
{
    // Handed over as the step that applies the answer, so `currentStep` does not move when the
    // request is merely sent. `step` is captured by value to last until then.
    const auto apply = [this, step](const Value&) { setNextCompletedForcedTutorialStep(step); };
    NetworkRequest::postForcedTutorialStepCompletion(static_cast<int>(step),
                                                     answerWithValue(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}

void TutorialManager::setNextCompletedForcedTutorialStep(ForcedTutorialId step)
{
    // An unknown step changes nothing and is not tracked. Otherwise `currentStep` could point at a
    // step without a row, and the next one could not be looked up.
    if (!forcedSteps_.contains(step)) {
        Util::log("can't find forced tutorial data step - " + std::to_string(static_cast<int>(step)));
        return;
    }
    currentStep = step;
    trackingManager().trackTutorialStep(step);
    // The last step is reported twice: as a funnel step like the others, and as the event that
    // trackEvent also sends on as "Tutorial_Complete".
    if (step == ForcedTutorialId::Complete)
        trackingManager().trackEvent(TrackingManager::CATEGORY_TUTORIAL, TrackingManager::ACTION_TUTORIAL_COMPLETE, "",
                                     0);
}

void TutorialManager::postTriggeredTutorialStepCompletion(TriggeredTutorialId id, DataCallback<Value> onDone)
{
    // Uses the same marking as the load, so a tutorial finished now and one finished earlier are
    // recorded alike.
    const auto apply = [this, id](const Value&) { markTriggeredTutorialCompletion(id); };
    NetworkRequest::postTriggeredTutorialStepCompletion(static_cast<int>(id),
                                                        answerWithValue(__PRETTY_FUNCTION__, apply, std::move(onDone)));
}
