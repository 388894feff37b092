#pragma once

#include "data/item/ItemData.h"
#include "engine/core/Value.h"
#include "net/ManagerRequest.h"

#include <map>
#include <string>

/// The morph materials: their catalogue, how they combine, and how many the player has.
class ItemManager {
public:
    void loadMaster(const eng::Value& master);
    void loadUserMasterData(const eng::Value& data);
    void loadUserItem(const eng::Value& rows);

    ItemData getItemById(int id) const;
    UserItemData getUserItemById(int itemId) const;
    MorphUpgradePath getMorphUpgradePath(int baseMaterialId) const;
    /// The picture name of the frame for the item's tier.
    std::string getItemFrame(int itemId) const;

    /// Blocks for the exchange.
    ManagerRequest::Status syncUserItem();
    void syncUserItem(ManagerRequest::StatusCallback onDone);
    /// Applies nothing: the caller loads the answer's "user_items".
    void postMorphMaterialUpgrade(int baseMaterialId, ManagerRequest::DataCallback<eng::Value> onDone);

private:
    void loadItem(const eng::Value& rows);
    void loadMorphUpgradePath(const eng::Value& paths);

    std::map<int, ItemData> items_;
    std::map<int, UserItemData> userItemsByItemId_;
    std::map<int, MorphUpgradePath> upgradesByBaseId_;
};

ItemManager& itemManager();
