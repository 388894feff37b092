#pragma once

#include <string>

/// One delivery in the gift box: a reward, a message or both.
struct GiftItem {
    static constexpr int kStatusNew = 1;
    static constexpr int kStatusClaimed = 3;

    /// Never opened.
    bool isNew() const { return deliveryStatus == kStatusNew; }
    bool isClaimed() const { return deliveryStatus == kStatusClaimed; }

    int id = 0;
    int uid = -1;
    int deliveryId = -1;
    bool locked = false;
    std::string created;
    std::string updated;
    int gameRewardId = -1;
    int qty = 0;
    std::string title;
    std::string description;
    bool broadcast = false;
    int deliveryStatus = 0;
};
