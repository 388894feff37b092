#pragma once

#include <string>

/// One delivery in the gift box: a reward, a message or both.
struct GiftItem {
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
