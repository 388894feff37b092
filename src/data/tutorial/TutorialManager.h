#pragma once

#include "data/tutorial/TutorialStep.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <map>
#include <set>

/// The player's place in the forced tutorial and the one-off tutorials already seen. The server owns both: they
/// arrive with the profile, and a posted step counts only once it is accepted.
class TutorialManager {
public:
    static constexpr ForcedTutorialId lastTutorialStepId = ForcedTutorialId::Mission;
    static constexpr int tutorialQuestStageId = 999100;
    static constexpr int tutorialQuestHelperUnitId = 27;

    void loadForcedTutorialStepData(const eng::Value& steps);
    void loadTriggeredTutorialData(const eng::Value& rows);
    void setCurrentStep(ForcedTutorialId step) { currentStep = step; }

    /// {Unknown, None} while the current step has no row.
    TutorialStep getCurrentForcedTutorialStepData() const;
    bool isForcedTutorialComplete() const;
    /// Whether `step` is what the player has to do now.
    bool isNextStep(ForcedTutorialId step) const;
    /// Opens the screen on which the next step begins.
    void goToNextTutorialStep();
    void postForcedTutorialStepCompletion(ForcedTutorialId step, ManagerRequest::DataCallback<eng::Value> onDone);
    void setNextCompletedForcedTutorialStep(ForcedTutorialId step);

    bool isTriggeredTutorialCompleted(TriggeredTutorialId id) const { return completedTriggered_.contains(id); }
    void markTriggeredTutorialCompletion(TriggeredTutorialId id) { completedTriggered_.insert(id); }
    void postTriggeredTutorialStepCompletion(TriggeredTutorialId id, ManagerRequest::DataCallback<eng::Value> onDone);

private:
    ForcedTutorialId currentStep = ForcedTutorialId::Unknown;
    std::map<ForcedTutorialId, TutorialStep> forcedSteps_;
    std::set<TriggeredTutorialId> completedTriggered_;
};

TutorialManager& tutorialManager();
