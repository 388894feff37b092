#pragma once

#include "data/unit/UserUnit.h"
#include "engine/scene/Layer.h"
#include "units/list/UnitSortKey.h"

#include <vector>

namespace uix {
class ScrollView;
}

/// A scrolling grid of units, five to a row, each above the stat that the list is sorted by. Every cell is a
/// `TouchNode` without handlers whose child "unit_icon" is the `UnitSprite`.
class UnitsListLayer : public eng::Layer {
public:
    static constexpr const char* kIconName = "unit_icon";

    static UnitsListLayer* create();

    /// Builds the grid, once. With headers, each run of one group, bump combo or passive starts under its title.
    void setData(const std::vector<UserUnit>& units, UnitSortKey key, bool withHeaders, float paddingBottom);

    /// Its children are the cells, in list order. Its opacity reaches all that is in them.
    eng::Layer* getListLayer() const { return listLayer_; }
    uix::ScrollView* getScrollView() const { return scrollView_; }
    void ScrollToTop();
    /// Shortens the view so that it ends at that height in the parent's space, and scrolls to the top.
    void endViewAt(float y);

private:
    void addCells(const std::vector<UserUnit>& units, UnitSortKey key, bool withHeaders);

    eng::Ref<uix::ScrollView> scrollView_;
    eng::Ref<eng::Layer> listLayer_;
};
