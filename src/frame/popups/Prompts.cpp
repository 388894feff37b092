/*
 * Turns a list of choices into buttons whose taps close the dialog and then run the chosen action,
 * and adds ways to open and dismiss such popups. createPrompt only builds a dialog; openOnce shows
 * it and arranges its removal.
 */
#include "frame/popups/Prompts.h"

#include "engine/action/Actions.h"
#include "engine/input/Listener.h"
#include "frame/BaseScene.h"
#include "frame/popups/Dialog.h"
#include "frame/widgets/Widgets.h"

using namespace eng;

void setChoices(Dialog* dialog, const std::vector<Choice>& choices)
{
    std::vector<Button*> buttons;
    // Each tap handler holds a copy of the whole list, so all the buttons must exist before the
    // first handler is made.
    for (const Choice& choice : choices)
        buttons.push_back(textButton(choice.look, choice.text, choice.size));

    for (std::size_t i = 0; i < choices.size(); ++i) {
        buttons[i]->setActive(choices[i].active);
        onTap(buttons[i], [dialog, buttons, action = choices[i].action] {
            for (Button* button : buttons)
                button->setActive(false);
            // The dialog's own close callback runs inside this call, and so before the action.
            dialog->close();
            if (action)
                action();
        });
    }
    dialog->setButtons(buttons);
}

Dialog* createPrompt(const std::string& title, const std::string& message, const std::vector<Choice>& choices)
{
    auto* dialog = Dialog::create();
    dialog->setMessage(title, message);
    setChoices(dialog, choices);
    dialog->setDialogSize(Dialog::kMessageSize);
    return dialog;
}

void openOnce(BaseScene* screen, Popup* popup, int z)
{
    // This runs as closing starts, so the delay lets the 0.4 seconds of shrinking finish before
    // the popup goes.
    const auto discard = [popup] { popup->runAction(act::sequence(act::delay(Popup::kScaleTime), act::removeSelf())); };
    screen->openPopup(popup, discard, z);
}

void closeOnTouchOutside(BaseScene* screen, Popup* popup)
{
    // The backing may outlast this opening, and be used again under another popup.
    Node* surroundings = screen->getBacking()->add(Node::create(), Anchor::BottomLeft, {0, 0});
    surroundings->listenToTouches(false)->onBegan = [popup = Weak<Popup>(popup)](const Touch& touch) {
        if (popup && !popup->hitTest(touch.location))
            popup->close();
        return false;
    };
}
