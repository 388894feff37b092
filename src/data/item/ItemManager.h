#pragma once

#include "data/item/ItemData.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <map>
#include <string>

/// The morph materials: their catalogue, how they combine, and how many the player has.
class ItemManager {
public:
    void loadMaster(const eng::ValueMap& master);
    void loadUserMasterData(const eng::ValueMap& data);
    void loadUserItem(const eng::ValueVector& rows);

    ItemData getItemById(int id) const;
    UserItemData getUserItemById(int itemId) const;
    MorphUpgradePath getMorphUpgradePath(int baseMaterialId) const;
    /// The picture name of the frame for the item's tier.
    std::string getItemFrame(int itemId) const;

    /// Blocks for the exchange.
    ManagerRequest::Status syncUserItem();
    void syncUserItem(ManagerRequest::StatusCallback onDone);
    /// Applies nothing: the caller loads the answer's "user_items".
    void postMorphMaterialUpgrade(int baseMaterialId, ManagerRequest::DataCallback<eng::ValueMap> onDone);

private:
    void loadItem(const eng::ValueVector& rows);
    void loadMorphUpgradePath(const eng::ValueMap& paths);

    std::map<int, ItemData> items_;
    std::map<int, UserItemData> userItemsByItemId_;
    std::map<int, MorphUpgradePath> upgradesByBaseId_;
};

ItemManager& itemManager();
