// Asks the player to rate the game, and tells the server the answer. Add it to a menu screen (`openPopup` does).
#pragma once

#include "frame/popups/IconDialogPopup.h"

class RateUsPopup : public IconDialogPopup {
public:
    static RateUsPopup* create();
    bool init();

    void updatePositions() override;

protected:
    eng::Node* createButtons() override;

private:
    void rateLater();
    void rateNow();
};
