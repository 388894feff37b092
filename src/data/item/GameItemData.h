#pragma once

#include <string>

enum class GameItemType { None = 0, Unit = 1, MorphMaterial = 2, GachaPoint = 3, Prism = 4, Credit = 5 };

/// Something that can be given to the player.
struct GameItemData {
    int id = -1;
    std::string name;
    std::string img;
    GameItemType itemType = GameItemType::None;
    int itemId = 0; ///< In the type's own catalogue: the unit id of a unit, the item id of a morph material.
};

enum class GameRewardType { None = 0, Single = 1, Package = 2 };

/// The kind of picture that a reward has, which decides how far it is scaled down as an icon.
enum class RewardImageType { None = 0, Unit = 1, Material = 2, Currency = 3, Plain = 4, Pod = 5 };

/// A reward as goals, gifts and stages show it.
struct GameRewardData {
    int id = -1;
    GameRewardType type = GameRewardType::None;
    std::string name;
    std::string img;
    RewardImageType imgType = RewardImageType::None;
};

/// One of the game items in a reward.
struct GameRewardPackageData {
    int id = -1;
    int rewardId = 0;
    int gameItemId = 0;
    int quantity = 0;
};
