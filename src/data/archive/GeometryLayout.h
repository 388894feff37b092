#pragma once

// The binary form of points and sizes.

#include "data/archive/Archive.h"
#include "engine/core/Geometry.h"

namespace eng {

template <class Archive>
void serialize(Archive& archive, Vec2& point)
{
    archive(point.x, point.y);
}

template <class Archive>
void serialize(Archive& archive, Size& size)
{
    archive(size.width, size.height);
}

} // namespace eng
