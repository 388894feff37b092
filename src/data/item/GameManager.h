#pragma once

#include "data/item/GameItemData.h"
#include "engine/core/Value.h"

#include <map>
#include <vector>

namespace eng {
class Sprite;
}

/// The catalogue of everything that can be given to the player, with the icons that show it.
class GameManager {
public:
    void loadMaster(const eng::Value& master);

    GameItemData getGameItemById(int id) const;
    GameRewardData getGameRewardById(int id) const;
    std::vector<GameRewardPackageData> getPackageByRewardId(int rewardId) const;
    /// The ids of the game items in a reward.
    std::vector<int> getPackageContent(int rewardId) const;

    // The icons are null for an unknown id or a missing picture.
    eng::Sprite* getGameItemIconImgById(int id) const;
    /// The item as it comes out of a crate, where a unit is still in its pod.
    eng::Sprite* getGameItemCrateIconImgById(int id) const;
    eng::Sprite* getGameRewardIconImgById(int id) const;
    eng::Sprite* getGameRewardIconImgLargeById(int id) const;

private:
    void loadGameItem(const eng::Value& rows);
    void loadGameReward(const eng::Value& rows);
    void loadGameRewardPackage(const eng::Value& rows);

    std::map<int, GameItemData> gameItems_;
    std::map<int, GameRewardData> rewards_;
    std::map<int, std::vector<GameRewardPackageData>> packagesByRewardId_;
};

GameManager& gameManager();
