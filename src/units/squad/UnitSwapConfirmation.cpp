/*
 * Shows the two units of a proposed squad swap with a confirm and a cancel button, and posts the
 * swap through the unit manager. The units are laid out before the buttons, whose height follows
 * from the lower unit's bottom edge. A confirmed swap blocks input until the answer comes: success
 * leaves this screen together with the list under it, failure stays here with a popup. The
 * tutorial flag is read in `init` and again on entering; when set, it adds a pointer at the
 * confirm button and a retry after a failure.
 */
#include "units/squad/UnitSwapConfirmation.h"

#include "data/tracking/TrackingManager.h"
#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "frame/Util.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "units/detail/UnitDescriptionLayer.h"

using namespace eng;

namespace {

constexpr float kGap = 10;
/// This screen and the unit list under it.
constexpr int kScreensToClose = 2;

UnitDescriptionLayer* describe(int userUnitId)
{
    return userUnitId > 0 ? UnitDescriptionLayer::createWithUserUnitId(userUnitId, true, false)
                          : UnitDescriptionLayer::createWithUserUnit({}, true, false);
}

} // namespace

UnitSwapConfirmation* UnitSwapConfirmation::create(int currentUserUnitId, int newUserUnitId, int order, int slot)
{
    return make<UnitSwapConfirmation>(currentUserUnitId, newUserUnitId, order, slot);
}

Scene* UnitSwapConfirmation::createScene(int currentUserUnitId, int newUserUnitId, int order, int slot)
{
    return sceneOf(create(currentUserUnitId, newUserUnitId, order, slot), Screen::SquadSwapUnit);
}

UnitSwapConfirmation::UnitSwapConfirmation(int currentUserUnitId, int newUserUnitId, int order, int slot)
    : currentUserUnitId_(currentUserUnitId), newUserUnitId_(newUserUnitId), squadOrder_(order), slot_(slot)
{
}

bool UnitSwapConfirmation::init()
{
    // The flag must be known before the base `init` runs, because in the tutorial
    // `blockOnFirstEnter` is changed ahead of it.
    checkTutorialStatus();
    if (inTutorial_) {
        blockOnFirstEnter = false;
        blockEvent(true, true);
    }
    if (!MenuScene::init())
        return false;
    addBackgroundImage("bg.png");
    addSubHeader(Util::LS("SWAP SQUAD UNIT"), true, false);
    addButtons(addUnits() - kGap);
    return true;
}

float UnitSwapConfirmation::addUnits()
{
    const float middle = getContentSize().width / 2;
    Node* leaving = add(describe(currentUserUnitId_), Anchor::TopMiddle, {middle, bottomOf(subHeader) - kGap});
    // Two gaps part the units, so the arrows, centred one gap below the upper unit, fall midway:
    // if that unit ends at 300, the arrows sit at 290 and the lower unit starts at 280.
    Node* coming = add(describe(newUserUnitId_), Anchor::TopMiddle, {middle, bottomOf(leaving) - 2 * kGap});
    if (Node* arrows = add(Sprite::create("icon_swap.png"), Anchor::Middle, {middle, bottomOf(leaving) - kGap}))
        arrows->runAction(act::forever(act::rotateBy(3, 360)));
    if (Node* tag = coming->add(Sprite::create("heading_label_red.png"), Anchor::MiddleRight, at(1, 1) + Vec2(5, 0)))
        tag->add(shadowLabel(Util::LS("SUBSTITUTE"), 12), Anchor::Middle, centred);
    return bottomOf(coming);
}

void UnitSwapConfirmation::addButtons(float top)
{
    okButton_ =
        add(textButton(ButtonType::Confirm, Util::LS("SWAP UNITS")), Anchor::TopLeft, at(0.5f, 0) + Vec2(kGap, top));
    okButton_->setName("okBtn");
    onTap(okButton_, [this] {
        if (inTutorial_)
            endGuidance();
        submitSwap();
    });
    onTap(add(textButton(ButtonType::Cancel, Util::LS("CANCEL")), Anchor::TopRight, at(0.5f, 0) + Vec2(-kGap, top)),
          [this] { slideBackAndPop(); });
}

void UnitSwapConfirmation::onEnter()
{
    MenuScene::onEnter();
    // The tutorial step may have moved on since `init`, so it is read again. The pointer needs
    // `okButton_`, which `init` has created by now.
    checkTutorialStatus();
    if (inTutorial_)
        activateTutorial();
}

void UnitSwapConfirmation::submitSwap()
{
    blockEvent(true, true);
    showLoading(true);
    // The callback uses `this`, and the answer may come after the screen is gone, hence
    // `whileAlive`.
    unitManager().postSquadUnit(
        unitManager().getSquadByOrder(squadOrder_).id, squadOrder_, newUserUnitId_, slot_,
        whileAlive(this, [this](const ManagerRequest::Status& status) { onSwapAnswered(status); }));
}

void UnitSwapConfirmation::onSwapAnswered(const ManagerRequest::Status& status)
{
    blockEvent(false, true);
    showLoading(false);
    // In the tutorial the popup is given a callback that sends the same swap again. Otherwise the
    // callback is empty and the player can confirm or cancel anew.
    if (!status.ok())
        return showPopup(Util::LS("Error"), status.message, inTutorial_ ? [this] { submitSwap(); } : Callback());

    if (tutorialManager().getCurrentForcedTutorialStepData().completedStep == ForcedTutorialId::Squad)
        trackingManager().trackTutorialStep(ForcedTutorialId::Squad);
    // With a stack depth of 5 this returns to level 3. The count holds only while this screen is
    // pushed directly onto the unit list, as `UpdateSquadUnit` does.
    director().popToLevel(director().getStackDepth() - kScreensToClose);
}

void UnitSwapConfirmation::checkTutorialStatus()
{
    inTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Squad);
}

void UnitSwapConfirmation::activateTutorial()
{
    showTouchBlocker(true, okButton_.get());
    pointAt(okButton_, {widthOf(okButton_) / 2, -heightOf(okButton_)});
}
