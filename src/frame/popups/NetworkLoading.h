#pragma once

#include "frame/popups/Popup.h"

/// A one-line "Network Loading..." box near the bottom of the screen.
class NetworkLoading : public Popup {
public:
    static NetworkLoading* create();
    bool init();
};
