/*
 * Turns the answer to a finished stage into a record of its rewards, then spreads the rest of that
 * answer over the managers that own the data. These are two separate steps:
 * `getQuestCompleteRewards` changes nothing and asks the unit manager which units are new, while
 * `updateQuestCompletedUser` replaces the very collection that was asked.
 */
#include "data/quest/QuestManager.h"

#include "data/Tables.h"
#include "data/goal/GoalManager.h"
#include "data/item/GameManager.h"
#include "data/item/ItemManager.h"
#include "data/shop/ShopManager.h"
#include "data/unit/UnitManager.h"
#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <optional>
#include <set>

using namespace eng;

namespace {

/// The unit that a game item gives, if it is one that the player has never owned.
std::optional<int> newUnitId(int gameItemId)
{
    const GameItemData item = gameManager().getGameItemById(gameItemId);
    // An item record without a positive id is dropped first. The type is tested before the
    // collection, because `itemId` stands for a unit only in items of type `Unit`.
    if (item.id > 0 && item.itemType == GameItemType::Unit && unitManager().isNewCollection(item.itemId))
        return item.itemId;
    return std::nullopt;
}

void addReward(QuestCompleteRewardData& rewards, const QuestRewardData& reward, RewardTrigger origin)
{
    if (origin == RewardTrigger::Complete)
        rewards.completeRewards.push_back(reward);
    else if (origin == RewardTrigger::InitialComplete)
        rewards.initialCompleteRewards.push_back(reward);
    else if (origin == RewardTrigger::SpeedClear)
        rewards.speedClearRewards.push_back(reward);
    // A reward goes into at most one list by origin, but always into this one. One with any other
    // origin is found only here.
    rewards.allRewards.push_back(reward);
    Util::log(format("-------- loading quest_complete_reward origin: %d, game_item_id: %d, quantity: %d",
                     static_cast<int>(origin), reward.gameItemId, reward.quantity));
}

QuestLootUnitData readLootUnit(const Value& row)
{
    const Value& loot = row["loot_reward"];
    // A row may come without an item. The id -1 marks that, and `newUnitId` is still asked with
    // it.
    const int gameItemId = loot["game_item_id"].isNull() ? -1 : loot["game_item_id"].asInt();
    // Each row is judged by itself, so two rows with the same new unit are both marked new, unlike
    // in the reward list.
    return {
        .uid = row["uid"].asInt(),
        .name = row["user"]["name"].asString(),
        .level = row["user"]["level"].asInt(),
        .gameItemId = gameItemId,
        .quantity = loot["quantity"].asInt(),
        .isNew = newUnitId(gameItemId).has_value(),
        .unit = UnitManager::loadUserUnit(row),
    };
}

QuestAllyRewardData readAllyReward(const Value& row)
{
    const QuestAllyRewardData reward{row["uid"].asInt(), row["gacha_point"].asInt()};
    Util::log(format("------- quest_ally_reward: uid: %d, gacha_point: %d", reward.uid, reward.gachaPoint));
    return reward;
}

} // namespace

QuestCompleteRewardData QuestManager::getQuestCompleteRewards(const Value& answer)
{
    QuestCompleteRewardData rewards;
    std::set<int> announcedUnitIds;
    for (const Value& row : answer["reward_list"].asList()) {
        QuestRewardData reward{row["game_item_id"].asInt(), row["quantity"].asInt()};
        // Only the first reward of a new unit is marked: if unit 12 is won twice, the first
        // `insert` succeeds and gives true, and the second gives false.
        if (const auto unitId = newUnitId(reward.gameItemId))
            reward.isNew = announcedUnitIds.insert(*unitId).second;
        addReward(rewards, reward, asEnum<RewardTrigger>(row["reward_origin_int"]));
    }
    rewards.lootUnits = readRows(answer["loot_user_units"], readLootUnit);
    Util::log(format("------- quest_rewards: complete: %zu, speed_clear: %zu, lucky_loot: %zu, rewards: %zu",
                     rewards.completeRewards.size(), rewards.speedClearRewards.size(), rewards.lootUnits.size(),
                     rewards.allRewards.size()));
    rewards.allyRewards = readRows(answer["ally_reward_list"], readAllyReward);
    return rewards;
}

// The parts are passed on without a test for their presence, so the answer is expected to carry
// them all. Afterwards `isNewDailyAlly` and the clear counts follow the new lists.
void QuestManager::updateQuestCompletedUser(const Value& answer)
{
    Util::log("-------- loading user_quest_complete");
    loadProgress(answer["user_quest"]);
    loadUserQuestAlly(answer["user_quest_ally"]);
    itemManager().loadUserItem(answer["user_item"]);
    userManager().setUserData(answer["user"]);
    unitManager().setUserUnits(answer["user_unit"]);
    unitManager().setUserUnitCollections(answer["user_unit_collection"]);
    goalManager().loadUserGoal(answer["user_goal"]);
    shopManager().loadUserSaleItemCountdown(answer["user_sale_item_countdown"]);
}

QuestLootUnitData QuestManager::createQuestLootUnit(int uid, const std::string& name, const UserUnit& unit,
                                                    int gameItemId)
{
    // The arguments tell nothing of the level or of whether the unit is new, so `level` and
    // `isNew` keep their defaults. The quantity is fixed at one.
    return {.uid = uid, .name = name, .gameItemId = gameItemId, .quantity = 1, .unit = unit};
}
