// The picture of a gift's reward, for the gift box's rows and its popup.
#pragma once

namespace eng {
class Layer;
}
struct GameRewardData;
struct GiftItem;

class GiftBoxUtil {
public:
    /// The reward's icon, or those of a package's items in a row; grey once claimed. Anchored at its middle left.
    /// Null for a reward of any other type.
    static eng::Layer* getRewardIconSpriteLayer(const GiftItem& gift, const GameRewardData& reward);
};
