// Holds the player while the server is under maintenance. Each OK asks whether it is over.
#pragma once

#include "frame/menu/MenuScene.h"

class Maintenance : public MenuScene {
public:
    static eng::Scene* createScene();
    static Maintenance* create();
    bool init();

    bool needHeader() const override { return false; }
    bool needFooter() const override { return false; }

private:
    void openMaintenancePopup();
    void askServer();
};
