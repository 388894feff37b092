// The picture of a game reward with a quantity.
#pragma once

namespace eng {
class Node;
}

class RewardUtil {
public:
    /// A row of the first `maxIcons` items of the reward's package; without a package, the reward's own picture.
    static eng::Node* createRewardIconNode(int gameRewardId, int quantity, int maxIcons);
};
