// Everything that can be given to a player, and the two ways in which the world names an amount of it.
#pragma once

#include <string>
#include <vector>

namespace server {

enum class ItemType { Unit = 1, Material = 2, SummonPoints = 3, Prism = 4, Credits = 5 };

/// One kind of thing that a player can receive.
struct GameItem {
    int id = 0;
    std::string name;
    std::string picture;
    ItemType type = ItemType::Credits;
    int itemId = 0; ///< The unit's id or the material's id; 0 for a currency.
};

/// An amount of one game item.
struct Goods {
    int gameItemId = 0;
    int quantity = 0;
};

/// What the screens show as one reward. Every game item has a reward of the same id; a bundle holds several.
struct Reward {
    int id = 0;
    std::string name;
    std::string picture;
    bool bundle = false;
    std::vector<Goods> contents;
};

/// An amount of one reward; World::goodsOf unpacks it.
struct Prize {
    int rewardId = 0;
    int quantity = 0;
};

/// A morph material. Its game item has the same id.
struct Material {
    int id = 0;
    std::string name;
    std::string description;
    std::string picture;
    int tier = 0;
    int combinesInto = 0; ///< 0 when it cannot be combined.
    int combineCount = 0;
};

} // namespace server
