#pragma once

#include "data/social/GiftItem.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <vector>

/// The player's gift box. Every request replaces the list with the one in its answer.
class GiftboxManager {
public:
    void loadUserMasterData(const eng::ValueMap& data);
    void setGiftbox(const eng::ValueVector& rows);
    std::vector<GiftItem> getGiftboxItems() const { return gifts_; }

    /// Also applies the profile and the units that the gift changed.
    void claimGiftItem(int id, ManagerRequest::DataCallback<eng::ValueMap> onDone);
    void deleteGiftItem(int id, ManagerRequest::DataCallback<eng::ValueMap> onDone);
    void deleteAllGiftItem(ManagerRequest::DataCallback<eng::ValueMap> onDone);
    void seenGiftItem(const std::vector<int>& ids, ManagerRequest::DataCallback<eng::ValueMap> onDone);

private:
    void applyDeliveries(const eng::ValueMap& answer);

    std::vector<GiftItem> gifts_;
};

GiftboxManager& giftboxManager();
