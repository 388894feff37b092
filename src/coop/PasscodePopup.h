// Asks for the passcode of a private room. It keeps what was typed from one opening to the next.
#pragma once

#include "frame/popups/Popup.h"

#include <string>

namespace eng {
class EditBox;
}

class PasscodePopup : public Popup {
public:
    using SubmitHandler = std::function<void(const std::string& passcode)>;

    /// The popup closes itself before it calls either.
    static PasscodePopup* create(SubmitHandler onSubmit, Callback onCancel);
    PasscodePopup(SubmitHandler onSubmit, Callback onCancel);
    bool init();

    /// Gives the text box the keyboard, once the popup has grown to its size.
    void focusSoon();

private:
    void addButtons();
    void submit();

    SubmitHandler onSubmit_;
    Callback onCancel_;
    eng::Ref<eng::EditBox> box_;
};
