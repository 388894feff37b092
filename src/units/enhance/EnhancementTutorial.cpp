// The tutorial's first enhancement, and the introduction to morphing that follows it.
#include "units/enhance/Enhancement.h"

#include "data/tutorial/TutorialManager.h"
#include "frame/Util.h"
#include "frame/menu/Footer.h"
#include "frame/popups/LessonPopup.h"
#include "frame/widgets/Button.h"
#include "frame/widgets/TouchNode.h"
#include "units/enhance/GrowthTutorial.h"

using namespace eng;

// Both flags come from the tutorial manager's next step, so they go stale once a step is completed
// and have to be read again.
void Enhancement::checkTutorialStatus()
{
    inTutorial_ = tutorialManager().isNextStep(ForcedTutorialId::Enhancement);
    introducesMorph_ = tutorialManager().isNextStep(ForcedTutorialId::Morph);
}

void Enhancement::tutorialSelectTarget()
{
    Util::log("[EnhancementScene] Enhancement tutorial detected.");
    tutorialSelect(tutorialTargetCell_);
}

void Enhancement::tutorialSelectMaterial()
{
    tutorialSelect(tutorialMaterialCell_);
}

// Guides the player to the cell if it exists and can be tapped. Otherwise there is nothing to
// point at, and events are released so that the player is not stuck.
void Enhancement::tutorialSelect(TouchNode* cell)
{
    if (cell && cell->onTouch)
        GrowthTutorial::guideToCell(this, cell);
    else
        blockEvent(false, true);
}

// Leaves only the enhance button open to touch. The button must exist, so the price panel has to
// be up; onAnswer also comes back here after a failed attempt.
void Enhancement::tutorialSubmit()
{
    removeStationary();
    showTouchBlocker(true, enhanceButton_.get());
    pointAt(enhanceButton_, {-widthOf(enhanceButton_) / 2, heightOf(enhanceButton_) + 5}, Pointing::Down,
            GrowthTutorial::kPointerZ);
}

void Enhancement::tutorialNavigateToUnits()
{
    showTouchBlocker(false);
    // Runs as the lesson popup's callback, so the tab is singled out only after the lesson. The
    // blocker is lifted beforehand to let the popup be used.
    const auto guideToTab = [this] {
        Node* tab = footer->getTab(Screen::Units);
        showTouchBlocker(true, tab);
        pointAt(tab, {widthOf(tab) / 2, heightOf(tab) + 7}, Pointing::Down, GrowthTutorial::kPointerZ);
    };
    showLessonPopup(this, "Morphing", "tutorial_message_morph", "tutorial/tutorial_morph.png", guideToTab,
                    "Morph Materials");
}
