/*
 * Holds the morph material catalogue, the upgrade paths and the player's item counts in three
 * maps. The first two come from the master data, the counts from the user data at loading and from
 * the server's answer at each sync. Both routes for the counts end in loadUserItem.
 */
#include "data/item/ItemManager.h"

#include "data/Answers.h"
#include "data/DataManager.h"
#include "data/Tables.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "frame/Util.h"
#include "net/NetworkRequest.h"

using namespace eng;
using ManagerRequest::Status;
using ManagerRequest::StatusCallback;

namespace {

// The range of tiers for which getItemFrame builds a picture name of their own.
constexpr int kLowestTier = 1;
constexpr int kHighestTier = 4;

ItemData readItem(const Value& row)
{
    ItemData item{.id = row["id"].asInt(),
                  .name = row["name"].asString(),
                  .description = row["description"].asString(),
                  .img = row["img"].asString(),
                  .type = row["type_int"].asInt()};
    eng::log(format("-------- loading item item_id: %d, name: %s, img: %s, item_type: %d", item.id, item.name.c_str(),
                    item.img.c_str(), item.type));
    return item;
}

// The row's "id" is that of the player's record, while "item_id" is the catalogue id under which
// loadUserItem files the entry.
UserItemData readUserItem(const Value& row)
{
    const UserItemData item{.itemId = row["item_id"].asInt(),
                            .uid = row["uid"].asInt(),
                            .userItemId = row["id"].asInt(),
                            .quantity = row["quantity"].asInt()};
    eng::log(format("-------- loading item user_item_id: %d, item_id: %d, quantity: %d", item.userItemId, item.itemId,
                    item.quantity));
    return item;
}

} // namespace

ItemManager& itemManager()
{
    return *dataManager().getItemManager();
}

void ItemManager::loadMaster(const Value& master)
{
    loadItem(master["item"]);
    loadMorphUpgradePath(master["morph_material_upgrade"]);
}

void ItemManager::loadItem(const Value& rows)
{
    items_ = indexBy(readRows(rows, readItem), &ItemData::id, Keep::First);
}

void ItemManager::loadMorphUpgradePath(const Value& paths)
{
    // Needed because emplace does not overwrite: entries left from an earlier load would win over
    // the new rows.
    upgradesByBaseId_.clear();
    // The paths are read as a map, but its keys are not used; the base material in each row is the
    // index.
    for (const auto& [key, row] : paths.asMap()) {
        const MorphUpgradePath path{.baseMaterialId = row["base_material"].asInt(),
                                    .nextMaterialId = row["next_material"].asInt(),
                                    .requirement = row["requirement"].asInt()};
        // A second row for the same base material is ignored here, though it is still logged
        // below.
        upgradesByBaseId_.emplace(path.baseMaterialId, path);
        eng::log(format("-------- loading morph upgrade path base id: %d", path.baseMaterialId));
    }
}

void ItemManager::loadUserMasterData(const Value& data)
{
    loadUserItem(data["user_item"]);
}

void ItemManager::loadUserItem(const Value& rows)
{
    // Replaces the whole map, so an item that the rows leave out loses its former count. Pass the
    // full list, not just the changed items.
    userItemsByItemId_ = indexBy(readRows(rows, readUserItem), &UserItemData::itemId, Keep::First);
}

// An unknown id is logged but is not an error to the caller, who still gets the result of
// findOrEmpty.
ItemData ItemManager::getItemById(int id) const
{
    if (!items_.contains(id))
        Util::log("empty item data for item id: " + std::to_string(id));
    return findOrEmpty(items_, id);
}

UserItemData ItemManager::getUserItemById(int itemId) const
{
    if (!userItemsByItemId_.contains(itemId))
        Util::log("empty user item data for item id: " + std::to_string(itemId));
    return findOrEmpty(userItemsByItemId_, itemId);
}

MorphUpgradePath ItemManager::getMorphUpgradePath(int baseMaterialId) const
{
    return findOrEmpty(upgradesByBaseId_, baseMaterialId);
}

std::string ItemManager::getItemFrame(int itemId) const
{
    const int tier = getItemById(itemId).type;
    // A type of 3 gives "morph_material_frame_3.png"; one outside 1 to 4, such as 0 or 7, falls
    // back to "morph_material_frame_1.png".
    return format("morph_material_frame_%d.png", tier >= kLowestTier && tier <= kHighestTier ? tier : kLowestTier);
}

// Wraps the callback form of the request to turn its status into a return value. The request takes
// an extra true here, which the overload below does not pass.
Status ItemManager::syncUserItem()
{
    return statusOfImmediate([this](StatusCallback onDone) {
        NetworkRequest::getUserItem(answerWithStatus("ManagerRequest::Status ItemManager::syncUserItem()",
                                                     std::bind_front(&ItemManager::loadUserItem, this), onDone),
                                    true);
    });
}

void ItemManager::syncUserItem(StatusCallback onDone)
{
    // The bound loader holds a plain pointer to this manager, which must therefore still exist
    // when the answer arrives.
    NetworkRequest::getUserItem(
        answerWithStatus("void ItemManager::syncUserItem(std::function<void(ManagerRequest::Status)>)",
                         std::bind_front(&ItemManager::loadUserItem, this), std::move(onDone)));
}

void ItemManager::postMorphMaterialUpgrade(int baseMaterialId, ManagerRequest::DataCallback<Value> onDone)
{
    // The null stands where the syncs pass their loader, so the counts held here are still the old
    // ones when onDone runs.
    NetworkRequest::postMorphMaterialUpgrade(baseMaterialId,
                                             answerWithValue(__PRETTY_FUNCTION__, nullptr, std::move(onDone)));
}
