/*
 * Declares a package list that scrolls inside the shop's list and holds on to each row's buy
 * button, so that scrolling can switch the buttons on and off.
 */
#pragma once

#include "data/purchase/AppsStoreProduct.h"
#include "frame/menu/SubScrollListView.h"

#include <vector>

class Button;

/// The Prism packages as a list within the shop's list.
class PrismSub : public SubScrollListView {
public:
    static PrismSub* create(MenuScrollScene* owner, eng::Size viewSize);
    bool init(MenuScrollScene* owner, eng::Size size) override;

    void scrollViewDidScroll(uix::ScrollView* view) override;
    void reloadList() override;

protected:
    void addScrollView(eng::Layer* content) override;
    eng::Node* cellForIndex(int index) override;
    int numberOfRows() override { return static_cast<int>(packages_.size()); }

private:
    // Leaves a button active only while its row is in view, and runs after every scroll and
    // reload. Buttons and rows are matched by index.
    void activateVisibleButtons();

    std::vector<AppsStoreProduct> packages_;
    /// One to each row.
    std::vector<eng::Ref<Button>> buyButtons_;
};
