// The text of one help topic, in a scroll view.
#pragma once

#include "frame/popups/Popup.h"

class HelpContentPopup : public Popup {
public:
    static HelpContentPopup* create();
    bool init();

    /// Shows the topic at that place in the help manager's list, instead of the previous one.
    void setupPopup(int index);
};
