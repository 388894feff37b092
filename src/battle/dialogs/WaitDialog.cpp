/*
 * Shows a spinner above two buttons, whose callbacks the owner must set before the player can tap.
 */
#include "battle/dialogs/WaitDialog.h"

#include "engine/action/Actions.h"
#include "frame/widgets/Frames.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

WaitDialog* WaitDialog::create()
{
    return make<WaitDialog>();
}

bool WaitDialog::init()
{
    if (!Dialog::init())
        return false;
    setMessage("SQUAD DOWN!", "Waiting for Host to continue...\n\n\n");
    setDialogSize({kDefaultSize.width, 200});
    // Ten frames of 0.08 seconds make a round of 0.8 seconds. Without the picture the dialog still
    // opens, just with no spinner.
    if (auto* spinner = messageArea->add(Sprite::create("rotate_loader_1.png"), Anchor::Middle, at(0.5f, 0.25f)))
        spinner->runAction(act::forever(act::animate(frameFiles("rotate_loader_", 10), 0.08f, {0, 0, 40.5f, 40.5f})));

    auto* quit = textButton(ButtonType::Cancel, "QUIT");
    auto* poke = textButton(ButtonType::Normal, "POKE HOST");
    // Locks itself so that onQuit is not called twice. The poke button stays active and can be
    // used repeatedly.
    onTap(quit, [this, quit] {
        quit->setActive(false);
        onQuit();
    });
    onTap(poke, [this] { onPoke(); });
    setButtons({quit, poke});
    return true;
}
