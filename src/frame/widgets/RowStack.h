// The rows of a vertical list, and their stacking in the list's content layer.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <vector>

using Rows = std::vector<eng::Ref<eng::Node>>;

/// Rows 0 to `count` - 1. An empty node stands in for one that could not be made, so that the indices hold.
Rows makeRows(int count, const std::function<eng::Node*(int index)>& makeRow);

/// The height of the rows with a gap after each.
float stackedHeight(const Rows& rows, float gap);

/// Both add the rows, centred and `gap` apart, to a layer that has its size already. The first row is `margin` below
/// the layer's top, or on its bottom.
void stackDownwards(eng::Node* layer, const Rows& rows, float gap, float margin = 0);
void stackUpwards(eng::Node* layer, const Rows& rows, float gap);
