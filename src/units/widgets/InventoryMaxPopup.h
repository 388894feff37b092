#pragma once

#include "frame/popups/Dialog.h"

class BaseScene;

/// The check that the player has room for more units, and the dialog that offers the ways to make some.
class InventoryMaxPopup : public Dialog {
public:
    static InventoryMaxPopup* create();
    bool init();

    void refreshData();
    /// Whether the units have reached the capacity; if so, the message says by how many.
    bool inventoryExceedsMax();

    /// The whole check before an action that adds units. With a full inventory it dims the screen, opens on it and
    /// returns true; a touch beside it then closes it. It need not have been added to the screen before.
    bool openIfFull(BaseScene* screen);

private:
    void showExcess(const std::string& messageKey);

    int unitCount_ = 0;
    int capacity_ = 0;
};
