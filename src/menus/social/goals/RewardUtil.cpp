/*
 * Lays out what a reward contains as a row of small icons, or as one picture when the reward has
 * no package.
 */
#include "menus/social/goals/RewardUtil.h"

#include "data/item/GameManager.h"
#include "menus/social/goals/RewardIcon.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <vector>

using namespace eng;

namespace {

constexpr float kIconScale = 0.8f;
constexpr float kGap = 5;

// The scaled icon sits in an unscaled node of its final size, so the count added to that node
// keeps its full text size.
Node* createSingleIcon(int gameRewardId, int quantity)
{
    Node* icon = RewardIcon::framed(gameManager().getGameRewardIconImgLargeById(gameRewardId), RewardIcon::kPlainFrame);
    icon->setScale(kIconScale);
    Node* node = Node::create(icon->getBoundingBox().size);
    node->add(icon, Anchor::Middle, centred);
    RewardIcon::addCount(node, quantity);
    return node;
}

} // namespace

Node* RewardUtil::createRewardIconNode(int gameRewardId, int quantity, int maxIcons)
{
    const std::vector<GameRewardPackageData> package = gameManager().getPackageByRewardId(gameRewardId);
    if (package.empty())
        return createSingleIcon(gameRewardId, quantity);

    // Whole points throughout.
    Node* row = Node::create();
    float x = 0;
    float height = 0;
    // A negative limit becomes 0, since take must not be given a negative count.
    for (const GameRewardPackageData& entry : package | std::views::take(std::max(maxIcons, 0))) {
        // Quantities multiply: 2 of a package that holds 3 of an item show 6.
        Node* icon =
            row->add(RewardIcon::create(entry.gameItemId, quantity * entry.quantity), Anchor::MiddleLeft, {x, 0});
        icon->setScale(kIconScale);
        // With icons 35.2 wide, x goes 0, 40, 80, and the row ends up 75 wide.
        x = std::trunc(x + widthOf(icon) + kGap);
        height = std::trunc(heightOf(icon));
    }
    // Takes off the gap after the last icon; with no icons, 0 - 5 is raised to 0. The height is
    // that of the last icon.
    row->setContentSize({std::max(x - kGap, 0.f), height});
    for (Node* icon : row->getChildren())
        icon->setPositionY(height / 2);
    return row;
}
