// Sending an enhancement, and what follows its answer.
#include "units/enhance/Enhancement.h"

#include "data/goal/GoalManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/Director.h"
#include "frame/Util.h"
#include "units/enhance/EnhancementResult.h"
#include "units/enhance/GrowthTutorial.h"

using namespace eng;

namespace {

constexpr const char* kSuccessAction = "enhancement_success";

} // namespace

// Refuses when the cost exceeds the credit, and otherwise sends the chosen units. Nothing is
// changed locally until the answer arrives.
void Enhancement::onEnhanceTouched()
{
    if (unitManager().getEnhancementCost(targetUnitId, materialUnitIds) > userManager().getUserData().credit)
        return showPopup(Util::LS("Error"), Util::LS("Not enough credit"));

    showLoading(true);
    std::vector<int> ids;
    std::vector<UserUnit> materials;
    for (const int id : materialUnitIds) {
        // Ids of 0 or below mark empty slots and are left out. The units themselves are copied
        // now, because the result screen still needs them after the answer has replaced the
        // player's units.
        if (id > 0) {
            ids.push_back(id);
            materials.push_back(unitManager().getUserUnitById(id));
        }
    }
    unitManager().postUnitEnhancement(targetUnitId, ids, inTutorial_,
                                      whileAlive(this, [this, materials](const ManagerRequest::Data<Value>& answer) {
                                          onAnswer(answer, materials);
                                      }));
}

// Handles three outcomes: a failed request, an answer that reports no success, and a success,
// which leads to the result screen.
void Enhancement::onAnswer(const ManagerRequest::Data<Value>& answer, const std::vector<UserUnit>& materials)
{
    // With a last level of 0, the next refreshPreview counts the reached level as new and fills
    // the meter from empty.
    shownProgress_ = 0;
    lastReachedLevel_ = 0;
    if (!answer.status.ok()) {
        return showPopup(Util::LS("Error"), answer.status.message, [this] {
            // After a lost answer the material is gone, and sending it again would be refused for ever.
            if (inTutorial_)
                GrowthTutorial::recover(this, ForcedTutorialId::Enhancement, [this] { tutorialSubmit(); });
        });
    }

    GrowthTutorial::trackIfCompleted(ForcedTutorialId::Enhancement);
    showLoading(false);
    // An ok status does not yet mean that the units were enhanced; that depends on the action
    // named in the answer.
    if (answer.value["action"].asString() == kSuccessAction)
        return showResult(answer.value, materials);
    showPopup(Util::LS("Error"), answer.value["message"].asString(), [this] {
        if (inTutorial_)
            tutorialSubmit();
    });
}

void Enhancement::showResult(const Value& answer, const std::vector<UserUnit>& materials)
{
    // The old state must be read before setUserUnits overwrites it. The result scene gets it as a
    // parameter and reads the new state from the manager, so both setters have to run before the
    // scene is created.
    const UserUnit before = unitManager().getUserUnitById(targetUnitId);
    unitManager().setUserUnits(answer["units"]);
    userManager().setUserData(answer["user"]);
    deleteMaterialScene();
    goalManager().loadUserGoal(answer["user_goal"]);
    director().pushScene(EnhancementResult::createScene(before, materials, answer["overloaded"].asBool()));
}
