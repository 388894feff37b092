#pragma once

#include "data/purchase/AppsStoreProduct.h"
#include "frame/menu/MenuListScene.h"

#include <vector>

/// A screen that lists every store product. No menu leads to it.
class Purchase : public MenuListScene {
public:
    static Purchase* create();
    static eng::Scene* createScene();
    bool init();

protected:
    int numberOfRows() override { return static_cast<int>(products_.size()); }
    eng::Node* cellForIndex(int index) override;

private:
    std::vector<AppsStoreProduct> products_;
};
