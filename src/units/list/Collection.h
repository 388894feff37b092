#pragma once

#include "units/list/Inventory.h"

/// The inventory under the title "Collection", without a back button.
class Collection : public Inventory {
public:
    static Collection* create();
    static eng::Scene* createScene();
    bool init() { return initWithBackButton(false); }

protected:
    std::string getSubHeaderStr() override;
};
