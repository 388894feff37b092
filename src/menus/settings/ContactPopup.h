// The support address, to copy or to write to, with the name and restore id that support will ask for.
#pragma once

#include "frame/popups/Popup.h"

#include <string>

class ContactPopup : public Popup {
public:
    /// `onCopied` runs once the address is on the clipboard.
    static ContactPopup* create(Callback onCopied);
    bool init(Callback onCopied);

private:
    void addAddress(Callback onCopied);
    void addTexts();
};
