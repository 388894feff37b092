#include "net/Interruptions.h"

#include "engine/scene/Director.h"
#include "frame/BaseScene.h"
#include "frame/Navigation.h"
#include "frame/Routes.h"
#include "frame/Util.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Button.h"

namespace {

constexpr eng::Size kButtonSize{120, 30};
constexpr int kDialogZ = 1000;

Button* backToTitleButton()
{
    auto* button = Button::create(ButtonType::Confirm);
    button->setLabelText(Util::LS("CONTINUE"));
    button->setContentSize(kButtonSize);
    button->setOnTouch([button] {
        button->setActive(false);
        resetSceneStack(routes().title(false, false));
    });
    return button;
}

} // namespace

bool showConnectionError()
{
    BaseScene* screen = runningScreen();
    if (!screen)
        return false;
    // The tutorial's blocker would lie over the dialog's one button.
    screen->endGuidance();
    // A backing that was only told to fade would come back with the loading screen still on it.
    screen->showLoading(false, false, /*keepBacking=*/true);
    screen->showBacking(true);

    auto* dialog = Dialog::create();
    dialog->setButtons({backToTitleButton()});
    dialog->setMessage(Util::LS("CONNECTION ERROR"), Util::LS("connection_error"));
    screen->addChild(dialog, kDialogZ);
    dialog->open();
    return true;
}

void showMaintenance()
{
    eng::director().replaceScene(routes().maintenance());
}
