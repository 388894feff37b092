/*
 * Fills a list screen from a table of labels and scene factories and opens the chosen entry. On
 * each entry it also asks which tutorial step comes next and, for squad, enhancement or morph,
 * blocks touches around the matching row and points at it. The three tutorial flags are shared
 * between onEnter(), which picks the guidance, and cellForIndex(), which decides how a row treats
 * touches.
 */
#include "units/Units.h"

#include "data/tutorial/TutorialManager.h"
#include "engine/input/Listener.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/popups/LessonPopup.h"
#include "frame/widgets/EventCallout.h"
#include "frame/widgets/FluidLayer.h"
#include "frame/widgets/Widgets.h"
#include "units/enhance/Enhancement.h"
#include "units/list/Disposal.h"
#include "units/morph/MorphMaterialScene.h"
#include "units/morph/MorphTargetSelectScene.h"
#include "units/squad/EditSquad.h"
#include "units/widgets/UnitUtil.h"

#include <array>

using namespace eng;

namespace {

struct Row {
    const char* labelKey;
    Scene* (*createScene)();
};

// The order here is the order on screen, and the index is what openRow() receives.
constexpr std::array<Row, 6> kRows{{
    {"SQUADS", &EditSquad::createScene},
    {"ENHANCEMENT", &Enhancement::createScene},
    {"MORPH", &MorphTargetSelectScene::createScene},
    {"MORPH MATERIALS", &MorphMaterialScene::createScene},
    {"INVENTORY", &Inventory::createScene},
    {"DISPOSAL", &Disposal::createScene},
}};
// These three are positions in kRows and have to follow if its entries are moved; otherwise the
// tutorial points at the wrong row and the callout lands on another one.
constexpr int kSquadsRow = 0;
constexpr int kEnhancementRow = 1;
constexpr int kMorphRow = 2;

constexpr Size kRowSize{270, 48};
constexpr float kPointerDrop = 50;
constexpr int kPointerZ = 1800;
constexpr int kMorphPointerZ = 2500;

} // namespace

Units* Units::create()
{
    return make<Units>();
}

Scene* Units::createScene()
{
    return sceneOf(create(), Screen::Units);
}

bool Units::init()
{
    if (!MenuListScene::init())
        return false;
    addBackgroundImage("bg.png");
    addSubHeader(Util::LS("UNITS"), false, false);
    return true;
}

void Units::onEnter()
{
    // Comes before the base class enters because cellForIndex() reads these flags, and it is
    // repeated on each entry since a step may have been completed on another screen in the
    // meantime.
    checkTutorialStatus();
    MenuListScene::onEnter();
    footer->refreshCallOut(Screen::Gacha);
    // At most one guidance runs, the squad step taking precedence. It comes last because
    // guideToRow() needs the rows to be there.
    if (inSquadTutorial_)
        tutorialNavigateToSquad();
    else if (inEnhancementTutorial_)
        tutorialNavigateToEnhancement();
    else if (inMorphTutorial_)
        tutorialNavigateToMorph();
}

int Units::numberOfRows()
{
    return kRows.size();
}

Node* Units::cellForIndex(int row)
{
    Node* node = Node::create(kRowSize);
    auto* button =
        node->add(textButton(ButtonType::Panel, Util::LS(kRows[row].labelKey), kRowSize), Anchor::BottomLeft, {0, 0});
    // Outside the tutorial a drag that starts on a row scrolls the list.
    button->getListener()->swallows = inSquadTutorial_ || inEnhancementTutorial_ || inMorphTutorial_;
    onTap(button, [this, row] { openRow(row); });
    addEventCallout(row, node);
    return node;
}

void Units::addEventCallout(int row, Node* node)
{
    // The callout's bottom edge sits 10 below the row's top edge, so it overlaps the row a little.
    if (row == kEnhancementRow)
        node->add(UnitUtil::createOverloadCallout(), Anchor::BottomMiddle, at(0.5f, 1) - Vec2(0, 10));
}

void Units::openRow(int row)
{
    // Guidance and listeners are taken down before the slide begins. The factory itself is passed
    // on, not a finished scene.
    endGuidance();
    cleanUpEventListeners();
    slideOutAndPush(kRows[row].createScene);
}

void Units::fadeOutElements()
{
    // The fade-out action is given a distance, not a target: a node at x 160 that should reach
    // -160 moves by -320.
    const auto slideTo = [](Node* node, float x) { runFadeOutAction(node, {x - node->getPositionX(), 0}, kSlideTime); };
    slideTo(subHeader, -widthOf(subHeader));
    if (scrollView)
        slideTo(scrollView, -getContentSize().width / 2);
}

void Units::checkTutorialStatus()
{
    inSquadTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Squad);
    inEnhancementTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Enhancement);
    inMorphTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Morph);
}

void Units::tutorialNavigateToSquad()
{
    // The pointer waits for the popup's callback, where the other two steps wait for a fixed time.
    showLessonPopup(this, "Squad", "tutorial_message_squad", "tutorial/tutorial_squad.png",
                    [this] { guideToRow(kSquadsRow, kPointerDrop, kPointerZ); });
}

void Units::tutorialNavigateToEnhancement()
{
    guideAfter(kSlideTime, [this] { guideToRow(kEnhancementRow, kPointerDrop, kPointerZ); });
}

void Units::tutorialNavigateToMorph()
{
    guideAfter(kSlideTime, [this] { guideToRow(kMorphRow, kRowSize.height, kMorphPointerZ); });
}

void Units::guideToRow(int row, float pointerDrop, int pointerZ)
{
    // The row is handed to the blocker as the node to guide to, and the pointer stands pointerDrop
    // below it, pointing up.
    showTouchBlocker(true, rows[row].get());
    pointAt(rows[row], {0, -pointerDrop}, Pointing::Up, pointerZ);
}
