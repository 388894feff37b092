/*
 * Asks the player to confirm a quit and runs the callback that belongs to the answer. Both buttons
 * take the same path: lock, dismiss, call back. The dialog outlives its answer by a few seconds,
 * so nothing may rely on its being gone when the callback runs.
 */
#include "battle/dialogs/QuitDialog.h"

#include "battle/nodes/Flourishes.h"
#include "frame/BaseScene.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

namespace {

constexpr float kRemovalDelay = 3;

void warn(Dialog& dialog, QuitWarning warning)
{
    switch (warning) {
    case QuitWarning::Paused:
        return dialog.setMessage("QUIT MISSION", "No rewards will be earned and your progress will be lost. Are you "
                                                 "sure you want to quit this Mission?");
    case QuitWarning::Defeat:
        return dialog.setMessage("ARE YOU SURE?", "If you quit now, no rewards will be earned and your progress will "
                                                  "be lost. Are you sure you want to quit?");
    case QuitWarning::Coop:
        return dialog.setMessage("QUIT MISSION", "Your rewards will be lost, but your Allies will continue. Are you "
                                                 "sure you want to quit this Mission?");
    }
}

} // namespace

Dialog* askToQuit(Node* parent, QuitWarning warning, Popup::Callback onQuit, Popup::Callback onStay)
{
    auto* dialog = Dialog::create();
    warn(*dialog, warning);

    auto* quit = textButton(ButtonType::Cancel, "QUIT");
    auto* stay = textButton(ButtonType::Normal, "NO");
    // Copies the pointers, because it runs long after this function has returned. Both buttons are
    // locked first, so that a second tap cannot give another answer while the dialog closes.
    const auto answer = [=](const Popup::Callback& then) {
        quit->setActive(false);
        stay->setActive(false);
        dismiss(dialog);
        // Comes last, when the old dialog has already given up its tag and the callback can open a
        // successor.
        then();
    };
    onTap(quit, [answer, onQuit = std::move(onQuit)] { answer(onQuit); });
    onTap(stay, [answer, onStay = std::move(onStay)] { answer(onStay); });
    dialog->setButtons({quit, stay});

    parent->addChild(dialog, BaseScene::kPopupZ);
    dialog->open();
    return dialog;
}

void dismiss(Popup* popup)
{
    popup->close();
    // The popup stays attached until the removal, and a search by tag would otherwise still find
    // it.
    popup->setTag(Node::kNoTag);
    removeAfter(popup, kRemovalDelay);
}
