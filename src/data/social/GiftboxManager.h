#pragma once

#include "data/social/GiftItem.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <vector>

/// The player's gift box. Every request replaces the list with the one in its answer.
class GiftboxManager {
public:
    void loadUserMasterData(const eng::Value& data);
    void setGiftbox(const eng::Value& rows);
    std::vector<GiftItem> getGiftboxItems() const { return gifts_; }

    /// Also applies the profile and the units that the gift changed.
    void claimGiftItem(int id, ManagerRequest::DataCallback<eng::Value> onDone);
    void deleteGiftItem(int id, ManagerRequest::DataCallback<eng::Value> onDone);
    void deleteAllGiftItem(ManagerRequest::DataCallback<eng::Value> onDone);
    void seenGiftItem(const std::vector<int>& ids, ManagerRequest::DataCallback<eng::Value> onDone);

private:
    void applyDeliveries(const eng::Value& answer);

    std::vector<GiftItem> gifts_;
};

GiftboxManager& giftboxManager();
