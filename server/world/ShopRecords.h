// What the shop sells: summons, store products and offers.
#pragma once

#include "server/world/ItemRecords.h"

#include <string>
#include <vector>

namespace server {

enum class Currency { SummonPoints = 1, Prism = 2, Credits = 3 };

/// Units that share a chance; each is as likely as the others.
struct SummonTier {
    int weight = 0;
    std::vector<int> unitIds;
};

struct SummonBanner {
    int id = 0;
    std::string name;
    std::string description;
    std::string picture;
    Currency currency = Currency::Prism;
    std::vector<SummonTier> tiers; ///< The best first.
    /// Whether the units of the best tier take turns, a week each, at being twice as likely.
    bool spotlight = false;

    int spotlightUnitId(int week) const
    {
        const std::vector<int>& best = tiers.front().unitIds;
        return best[static_cast<std::size_t>(week) % best.size()];
    }
};

/// One way to buy from a banner.
struct Summon {
    int id = 0;
    int bannerId = 0;
    int pulls = 0;
    int price = 0;
    int surePulls = 0; ///< So many of the pulls skip the banner's last tier.
};

struct Product {
    int id = 0;
    std::string storeId;
    std::string description;
    std::string picture;
    int prism = 0; ///< 0 for the product behind an offer.
    int firstTimePrism = 0;
    int tag = 0;
};

enum class Audience { Everyone = 1, OddUids = 2, EvenUids = 3 };

/// A sale item or, when a stage unlocks it, a limited-time offer. Its id is also its group in the purchase history.
struct Offer {
    int id = 0;
    std::string name;
    std::string description;
    std::string picture;
    int price = 0;
    int usualPrice = 0;
    int productId = 0; ///< Above 0 when it is paid with real money.
    int displayUnitId = 0;
    int unlockStageId = 0;
    int seconds = 0;
    int dailyLimit = 0;
    int totalLimit = 0;
    Audience audience = Audience::Everyone;
    std::vector<Goods> goods;

    bool isFor(int uid) const { return audience != (uid % 2 == 0 ? Audience::OddUids : Audience::EvenUids); }
};

} // namespace server
