#pragma once

#include <string>
#include <utility>

enum class PriceType { None = 0, GachaPoint = 1, WalletPoint = 2 };

/// One way to summon from a group: so many units for such a price.
struct GachaItemData {
    int id = -1;
    int wid = 0; ///< The summon group.
    std::string name;
    std::string description;
    std::string iconImg;
    int pullCount = 0;
    int specialCount = 0;
    PriceType priceType = PriceType::None;
    int price = 0;
    int dailyLimit = 0;
    int totalLimit = 0;
    int carouselDisplay = 0;
    std::string published;
    std::string expired; ///< Empty for no end.
    int displayOrder = 0;
};

/// A summon group on offer: the first and the last of its items that qualify.
using GachaPair = std::pair<GachaItemData, GachaItemData>;

/// Something that a summon group may give.
struct GachaCarouselData {
    int gameItemId = 0;
};

/// One unit gained by a summon.
struct ResultUnit {
    int unitId = 0;
    bool isNew = false; ///< New to the player's collection.
};
