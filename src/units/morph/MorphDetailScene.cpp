/*
 * Takes one of the player's units from the morph preview to its result. Building the scene lays
 * out the view, whose morph button leads to onMorphTouched. That posts the request, and onAnswer
 * stores the returned state before showResult swaps the scenes. onEnter finds out whether the
 * morph tutorial is at this step, and the failure branches use that flag to try again.
 */
#include "units/morph/MorphDetailScene.h"

#include "data/goal/GoalManager.h"
#include "data/item/ItemManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/scene/Director.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/Button.h"
#include "frame/widgets/FluidLayer.h"
#include "units/enhance/GrowthTutorial.h"
#include "units/morph/MorphResultScene.h"
#include "units/morph/MorphTargetSelectScene.h"
#include "units/morph/MorphWidgets.h"

#include <algorithm>

using namespace eng;

namespace {

constexpr const char* kSuccessAction = "morph_success";

void applyMorph(const Value& answer, bool inSquad)
{
    unitManager().setUserUnits(answer["units"]);
    userManager().setUserData(answer["user"]);
    itemManager().loadUserItem(answer["user_items"]);
    goalManager().loadUserGoal(answer["user_goal"]);
    unitManager().setUserUnitCollections(answer["user_unit_collection"]);
    // Squads are replaced only when the morphed unit was in use; otherwise the answer's squad
    // entry is not read.
    if (inSquad) {
        unitManager().clearSquads();
        unitManager().setSquads(answer["squad"]);
    }
}

} // namespace

MorphDetailScene* MorphDetailScene::create(int userUnitId)
{
    return make<MorphDetailScene>(userUnitId);
}

Scene* MorphDetailScene::createScene(int userUnitId)
{
    return sceneOf(create(userUnitId), Screen::MorphDetail);
}

bool MorphDetailScene::init(int userUnitId)
{
    // Stored before the views are built, since createMorphDetailView looks the unit up by this id.
    userUnitId_ = userUnitId;
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    MorphWidgets::addCentred(this, fluidLayer);
    addSubHeader(Util::LS("MORPH DETAILS"), true, false);
    createNeedLevelupPopup();
    createMorphDetailView();
    SoundManager::getInstance()->preloadSound(SoundGroup::Morph);
    return true;
}

void MorphDetailScene::createNeedLevelupPopup()
{
    needLevelupPopup_ = MorphWidgets::notice({300, 140}, Util::LS("UNIT LEVEL TOO LOW"), 0.9f, Util::LS("CONTINUE"));
    MorphWidgets::addParagraph(needLevelupPopup_, Util::LS("MORPH NEED MAX LEVEL TXT"), 100);
}

void MorphDetailScene::onEnter()
{
    MenuScene::onEnter();
    checkTutorialStatus();
    if (inTutorial_)
        tutorialNavigateToSubmit();
}

void MorphDetailScene::onMorphTouched()
{
    showLoading(true);
    // Both values are taken before the request, because applyMorph replaces the user's units and
    // the old one can then no longer be counted on under this id.
    const bool inSquad = std::ranges::count(unitManager().getUserUnitsInUse(), userUnitId_) > 0;
    const int oldUnitId = unitManager().getUserUnitById(userUnitId_).unitId;
    unitManager().postUnitMorph(userUnitId_, inSquad,
                                whileAlive(this, [=, this](const ManagerRequest::Data<Value>& answer) {
                                    onAnswer(answer, inSquad, oldUnitId);
                                }));
}

void MorphDetailScene::onAnswer(const ManagerRequest::Data<Value>& answer, bool inSquad, int oldUnitId)
{
    if (!answer.status.ok()) {
        return showPopup(Util::LS("Error"), answer.status.message, [this] {
            if (inTutorial_)
                GrowthTutorial::recover(this, ForcedTutorialId::Morph, [this] { onMorphTouched(); });
        });
    }

    GrowthTutorial::trackIfCompleted(ForcedTutorialId::Morph);
    showLoading(false);
    // A good status can still carry a refusal: with any action but the success one, the answer's
    // message is shown and no data is stored.
    if (answer.value["action"].asString() != kSuccessAction) {
        return showPopup(Util::LS("Error"), answer.value["message"].asString(), [this] {
            if (inTutorial_)
                onMorphTouched();
        });
    }
    applyMorph(answer.value, inSquad);
    showResult(oldUnitId, answer.value["new_user_unit_id"].asInt());
}

void MorphDetailScene::showResult(int oldUnitId, int newUserUnitId)
{
    // Checked on the units that applyMorph has just stored, so it tells what is left to morph
    // after this one.
    const bool listIsEmpty = std::ranges::none_of(unitManager().getUserUnits(), MorphTargetSelectScene::canMorph);
    // The loading screen has a timer running that would lift the block before the screen has gone.
    morphButton_->setEnableTouch(false);
    // The result takes the place of this scene, and of the target list below it when nothing is
    // left to morph. The lambda copies the two ids and the flag and uses nothing of the scene,
    // which its first step pops.
    slideBackThen([=] {
        director().popScene();
        if (listIsEmpty)
            director().popScene();
        director().pushScene(MorphResultScene::createScene(oldUnitId, newUserUnitId));
    });
}

void MorphDetailScene::checkTutorialStatus()
{
    inTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Morph);
}

void MorphDetailScene::tutorialNavigateToSubmit()
{
    showTouchBlocker(true, morphButton_.get());
    pointAt(morphButton_, {0, -heightOf(morphButton_)}, Pointing::Up, GrowthTutorial::kPointerZ);
}
