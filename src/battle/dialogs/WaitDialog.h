// What a co-op guest sees while the squad is down and the host decides whether to pay for a continue.
#pragma once

#include "frame/popups/Dialog.h"

class WaitDialog : public Dialog {
public:
    static WaitDialog* create();
    bool init();

    Callback onQuit;
    Callback onPoke;
};
