/*
 * Narrows the inherited list to units that have an evolution and sends a tap on one of them to the
 * morph details. The filter also records how many units it kept, for the count on display. On
 * entry the tutorial state is read before the list is refreshed, because setUnitState needs it to
 * pick out the cell that the tutorial points at afterwards.
 */
#include "units/morph/MorphTargetSelectScene.h"

#include "data/tutorial/TutorialManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "frame/SoundManager.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/popups/LessonPopup.h"
#include "frame/popups/Popup.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/TouchNode.h"
#include "frame/widgets/Widgets.h"
#include "units/enhance/GrowthTutorial.h"
#include "units/morph/MorphDetailScene.h"
#include "units/morph/MorphWidgets.h"

using namespace eng;

MorphTargetSelectScene* MorphTargetSelectScene::create()
{
    return make<MorphTargetSelectScene>();
}

Scene* MorphTargetSelectScene::createScene()
{
    return sceneOf(create(), Screen::MorphSelectTarget);
}

bool MorphTargetSelectScene::init()
{
    if (!Inventory::init())
        return false;
    auto* info = subHeader->add(textButton(ButtonType::Normal, Util::LS("INFO"), {50, 38}), Anchor::MiddleRight,
                                at(1, 0.5f) - Vec2(68, 0), 1);
    // The handler reads infoPopup_ at the time of the tap, so the popup can be created after it.
    onTap(info, [this] { openPopup(infoPopup_, {}, MorphWidgets::kPopupZ); });
    createInfoPopup();
    return true;
}

void MorphTargetSelectScene::createInfoPopup()
{
    const Size size{getContentSize().width * 0.95f, 200};
    infoPopup_ = MorphWidgets::notice(size, Util::LS("MORPHING"), 0.95f, Util::LS("CLOSE"));
    // The text hangs from 170, which is 85% of the popup's height of 200, and so starts below the
    // title, whose top is at 190.
    MorphWidgets::addParagraph(infoPopup_, Util::LS("SELECT MORPH INFO DESC"), size.height * 0.85f);
}

std::string MorphTargetSelectScene::getSubHeaderStr()
{
    return Util::LS("MORPH");
}

bool MorphTargetSelectScene::canMorph(const UserUnit& unit)
{
    // Asks only whether the kind of unit has a further form; level and materials play no part.
    return unitManager().getUnitEvolutionByUnitId(unit.unitId).unitId != -1;
}

void MorphTargetSelectScene::preFilteredAction()
{
    // Filters units_ in place and counts it at once: if 3 of 20 units can morph, the count is 3.
    std::erase_if(units_, std::not_fn(canMorph));
    offeredCount_ = static_cast<int>(units_.size());
}

void MorphTargetSelectScene::refreshData()
{
    Inventory::refreshData();
    // The count is set against the most units the player may hold, not against the number owned.
    showUnitsCount(offeredCount_, userManager().getUserData().maxUnit);
}

void MorphTargetSelectScene::onEnter()
{
    // Calls the version in BaseScene by name, so an override in Inventory would be passed over.
    // The steps below therefore have to be listed here.
    BaseScene::onEnter();
    checkTutorialStatus();
    clearBadges();
    refreshData();
    runFooterAnimation();
    fadeInElements();
    if (inTutorial_)
        tutorialSelectTarget();
    else if (introducesWarp_)
        tutorialNavigateToWarp();
}

void MorphTargetSelectScene::setUnitState()
{
    clearBadges();
    // Forgets the cell of an earlier layout, which would otherwise remain the target when no
    // present cell matches.
    tutorialCell_ = nullptr;
    std::vector<int> inUse = unitManager().getUserUnitsInUse();
    for (const Cell& cell : cells()) {
        // Each match overwrites the one before, so the last target in the list gets the pointer.
        if (inTutorial_ && GrowthTutorial::isTarget(cell.unit.unitId)) {
            Util::log(std::to_string(cell.index) + " th unit is tutorial target");
            tutorialCell_ = cell.node;
        }
        if (addStatusBadges(cell, inUse))
            Util::log(std::to_string(cell.index) + " th unit is in use as a squad member");

        // The handlers take a copy of the id, since the loop's cell is gone by the time they run.
        const int id = cell.unit.userUnitId;
        bindDetail(cell.node, id, true);
        cell.node->onTouch = [this, id] {
            playSound(Sfx::ButtonPositive);
            slideOutAndPush([id] { return MorphDetailScene::createScene(id); });
        };
    }
}

void MorphTargetSelectScene::checkTutorialStatus()
{
    inTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Morph);
    introducesWarp_ = tutorialManager().isNextStep(ForcedTutorialId::Summon);
}

void MorphTargetSelectScene::tutorialSelectTarget()
{
    Util::log("[MorphTargetSelectScene] Morph tutorial detected.");
    // Without a target in the list there is no guidance, and the list stays usable as it is.
    if (tutorialCell_)
        GrowthTutorial::guideToCell(this, tutorialCell_);
}

void MorphTargetSelectScene::tutorialNavigateToWarp()
{
    showLessonPopup(this, "Pod Warp", "tutorial_message_warp", "tutorial/tutorial_podwarp.png", [this] {
        Node* tab = footer->getTab(Screen::Gacha);
        showTouchBlocker(true, tab, true, true, false);
        pointAt(tab, {widthOf(tab) / 2, heightOf(tab)}, Pointing::Down, GrowthTutorial::kPointerZ);
    });
}
