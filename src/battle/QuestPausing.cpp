#include "battle/Quest.h"

#include "battle/QuestLayers.h"
#include "battle/dialogs/PauseMenu.h"
#include "battle/dialogs/QuitDialog.h"
#include "battle/dialogs/TutorialPages.h"
#include "data/tutorial/TutorialManager.h"
#include "frame/popups/IconDialogPopup.h"

#include <algorithm>

using namespace eng;

namespace {

/// Touches stay blocked this long after a page, so that the tap which closed it starts no aim.
constexpr float kAfterPageDelay = 1;

bool showsTutorialPage(const Node& screen)
{
    return std::ranges::any_of(screen.getChildren(), [](const Node* child) {
        const auto* page = dynamic_cast<const IconDialogPopup*>(child);
        return page && page->isOpen();
    });
}

} // namespace

// Pages and the menu can be open together. The first to open remembers the state, and the last to close restores it.

void Quest::interrupt()
{
    if (state_ != TurnState::Paused)
        stateBeforePause_ = state_;
    state_ = TurnState::Paused;
    incTurnLock(TurnLock::Paused);
}

void Quest::endInterruption()
{
    decTurnLock(TurnLock::Paused);
    if (!locks_.holds(TurnLock::Paused))
        state_ = stateBeforePause_;
}

void Quest::loadPauseMenu()
{
    pauseMenu_ = PauseMenu::create(!tutorialBattle_);
    pauseMenu_->onResume = [this] { showMenu(); };
    pauseMenu_->onQuit = [this] { quitAs(TrackQuestStatus::Quit); };
    addChild(pauseMenu_, SceneZ::PauseMenu);
}

void Quest::showMenu()
{
    const bool opening = !pauseMenu_->isOpen();
    pauseMenu_->setOpen(opening);
    if (Node* hint = arena_->getChildByTag(QuestTag::AimHint); hint && opening)
        hint->setVisible(false);

    // The other players of a co-op battle cannot be kept waiting.
    if (isMultiplayer())
        return;
    if (opening)
        interrupt();
    else
        endInterruption();
}

bool Quest::showTutorial(QuestTutorialStep step)
{
    if (isMultiplayer() || std::ranges::find(shownTutorialSteps_, step) != shownTutorialSteps_.end())
        return false;
    if (const auto lesson = oncePerAccountLesson(step)) {
        if (tutorialManager().isTriggeredTutorialCompleted(*lesson))
            return false;
        tutorialManager().postTriggeredTutorialStepCompletion(*lesson, [](const auto&) {});
    }
    shownTutorialSteps_.push_back(step);

    showBacking(true);
    interrupt();
    IconDialogPopup* page = createTutorialPage(step);
    page->setOnClose([this, page] {
        blockEventFor(kAfterPageDelay, [this] {
            if (!showsTutorialPage(*this))
                showBacking(false);
        });
        endInterruption();
        dismiss(page);
    });
    addChild(page, kPopupZ);
    page->open();
    return true;
}
