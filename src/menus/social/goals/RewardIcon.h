// The icon of one game item, with its count when that is above 1. It is empty for an unknown item.
#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace eng {
class Sprite;
}

class RewardIcon : public eng::Node {
public:
    static constexpr const char* kPlainFrame = "morph_material_frame_1.png";

    static RewardIcon* create(int gameItemId, int quantity);
    bool init(int gameItemId, int quantity);

    /// A node of the frame's size that shows the picture, which may be null, in it.
    static eng::Node* framed(eng::Sprite* picture, const std::string& frameFile);
    /// Puts a quantity above 1 on the middle of the icon's bottom edge.
    static void addCount(eng::Node* icon, int quantity);
};
