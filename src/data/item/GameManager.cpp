/*
 * Builds the catalogue of game items and rewards from three master tables and answers lookups by
 * id. A reward's record does not hold its contents: these are the package rows grouped under the
 * reward's id, each naming a game item and a quantity. The getters return by value, so what a
 * caller holds is not changed by a later load.
 */
#include "data/item/GameManager.h"

#include "data/DataManager.h"
#include "data/Tables.h"

using namespace eng;

namespace {

GameItemData readGameItem(const Value& row)
{
    return {.id = row["id"].asInt(),
            .name = row["name"].asString(),
            .img = row["img"].asString(),
            .itemType = GameItemType{row["item_type"].asInt()},
            .itemId = row["item_id"].asInt()};
}

GameRewardData readReward(const Value& row)
{
    return {.id = row["id"].asInt(),
            .type = GameRewardType{row["type_int"].asInt()},
            .name = row["name"].asString(),
            .img = row["img"].asString(),
            .imgType = RewardImageType{row["img_type_int"].asInt()}};
}

GameRewardPackageData readPackageRow(const Value& row)
{
    return {.id = row["id"].asInt(),
            .rewardId = row["reward_id"].asInt(),
            .gameItemId = row["game_item_id"].asInt(),
            .quantity = row["quantity"].asInt()};
}

} // namespace

GameManager& gameManager()
{
    return *dataManager().getGameManager();
}

void GameManager::loadMaster(const Value& master)
{
    loadGameItem(master["game_item"]);
    loadGameReward(master["game_reward"]);
    loadGameRewardPackage(master["game_reward_package"]);
}

void GameManager::loadGameItem(const Value& rows)
{
    // Keep::First settles duplicate ids in favour of the earlier row.
    gameItems_ = indexBy(readRows(rows, readGameItem), &GameItemData::id, Keep::First);
}

void GameManager::loadGameReward(const Value& rows)
{
    rewards_ = indexBy(readRows(rows, readReward), &GameRewardData::id, Keep::First);
}

void GameManager::loadGameRewardPackage(const Value& rows)
{
    // The loop appends to the lists, so without this a second load would add every reward's
    // contents again.
    packagesByRewardId_.clear();
    for (const GameRewardPackageData& entry : readRows(rows, readPackageRow))
        packagesByRewardId_[entry.rewardId].push_back(entry);
}

GameItemData GameManager::getGameItemById(int id) const
{
    return findOrEmpty(gameItems_, id);
}

GameRewardData GameManager::getGameRewardById(int id) const
{
    return findOrEmpty(rewards_, id);
}

std::vector<GameRewardPackageData> GameManager::getPackageByRewardId(int rewardId) const
{
    return findOrEmpty(packagesByRewardId_, rewardId);
}

// Drops the quantities and keeps one id for each row. Rows for item 3 with quantity 5 and item 8
// with quantity 1 give {3, 8}.
std::vector<int> GameManager::getPackageContent(int rewardId) const
{
    std::vector<int> ids;
    for (const GameRewardPackageData& entry : getPackageByRewardId(rewardId))
        ids.push_back(entry.gameItemId);
    return ids;
}
