/*
 * Builds the tables for rewards, materials and goals. Rewards are split over two flat lists, one
 * row for the reward and one for each of its contents, joined by the reward's id. The other rows
 * refer to rewards and game items by id only, so ids must stay consistent across the world's
 * records. The numbered enumerations are written into the rows and are part of what the client
 * reads.
 */
#include "server/master/Categories.h"

namespace server::master {
namespace {

enum class RewardType { Single = 1, Package = 2 };

/// Tells the client how large the picture is drawn, and so by how much to scale it.
enum class PictureType { UnitIcon = 1, Material = 2, Currency = 3, Pod = 5 };

PictureType pictureType(const World& world, const Reward& reward)
{
    // Must come before the lookup, because only a reward that isn't a bundle shares its id with a
    // game item. Such a reward therefore needs a game item of the same id.
    if (reward.bundle)
        return PictureType::Pod;
    switch (world.gameItems.at(reward.id).type) {
    case ItemType::Unit:
        return PictureType::UnitIcon;
    case ItemType::Material:
        return PictureType::Material;
    // Every remaining item type is drawn as a currency, so a new type lands here unless it gets a
    // case.
    default:
        return PictureType::Currency;
    }
}

Json gameItemRow(const GameItem& item)
{
    return Json::object({{"id", item.id},
                         {"name", item.name},
                         {"img", item.picture},
                         {"item_type", item.type},
                         {"item_id", item.itemId}});
}

Json materialRow(const Material& material)
{
    // The client's type number is the material's tier.
    return Json::object({{"id", material.id},
                         {"name", material.name},
                         {"description", material.description},
                         {"img", material.picture},
                         {"type_int", material.tier}});
}

} // namespace

Json gameCategory(const World& world)
{
    Json rewards = Json::array();
    Json packages = Json::array();
    for (const Reward& reward : world.rewards) {
        rewards.push(Json::object({{"id", reward.id},
                                   {"type_int", reward.bundle ? RewardType::Package : RewardType::Single},
                                   {"name", reward.name},
                                   {"img", reward.picture},
                                   {"img_type_int", pictureType(world, reward)}}));
        // Runs for single rewards as well as bundles. The package ids count across all rewards: a
        // bundle of two goods followed by a single reward gives the ids 1, 2 and 3, with the
        // reward's id repeated on the first two.
        for (const Goods& goods : reward.contents)
            packages.push(Json::object({{"id", packages.size() + 1},
                                        {"reward_id", reward.id},
                                        {"game_item_id", goods.gameItemId},
                                        {"quantity", goods.quantity}}));
    }
    return Json::object({{"game_item", rowsOf(world.gameItems, gameItemRow)},
                         {"game_reward", rewards},
                         {"game_reward_package", packages}});
}

Json itemCategory(const World& world)
{
    Json upgrades = Json::object();
    for (const Material& material : world.materials) {
        // Zero marks a material that combines into nothing, such as the last of a chain. It gets
        // no upgrade entry but is still listed among the items.
        if (material.combinesInto == 0)
            continue;
        // An object keyed by the material's id, not a list. JSON keys are text, hence the
        // conversion. The entry reads as: this many of the base material make one step to the
        // next.
        upgrades.set(std::to_string(material.id), Json::object({{"base_material", material.id},
                                                                {"next_material", material.combinesInto},
                                                                {"requirement", material.combineCount}}));
    }
    return Json::object({{"item", rowsOf(world.materials, materialRow)}, {"morph_material_upgrade", upgrades}});
}

Json goalCategory(const World& world)
{
    Json rows = Json::array();
    for (const Goal& goal : world.goals) {
        // The display order is the position in the world's list, counted from 1, and is
        // independent of the goal's id.
        rows.push(Json::object({{"id", goal.id},
                                {"name", goal.name},
                                {"unlock_by", goal.unlockedBy},
                                {"game_reward_id", goal.prize.rewardId},
                                {"quantity", goal.prize.quantity},
                                {"trigger_id", goal.trigger},
                                {"display_order", rows.size() + 1},
                                {"target", Json::arrayOf(goal.targets)}}));
    }
    return Json::object({{"goal", rows}});
}

} // namespace server::master
