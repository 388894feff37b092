/*
 * Builds stage and wave records out of the server's rows. A stage row yields its own fields, its
 * rewards and one merged list of elements. A wave row yields its enemies, with attacks and drops
 * nested inside them, and then its obstacles. An enemy stands complete in its row, whereas an
 * obstacle row gives an id, an owner, a place and rewards, and the obstacle catalogue decides
 * whether it becomes a shield or a gyropad. The catalogue must therefore be filled before a wave
 * is read, or the wave's obstacles are dropped.
 */
#include "data/quest/StageParsing.h"

#include "data/Tables.h"
#include "data/obstacle/ObstacleManager.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <set>

using namespace eng;

namespace {

// The server sends an enemy's image scale in whole hundredths, so an img_scale of 150 becomes 1.5.
constexpr float kImgScaleUnits = 100.0f;

QuestStageRewardData loadStageReward(const Value& row)
{
    // The values are matched to the fields by position, so their order must follow the declaration
    // of QuestStageRewardData. Swapping two of the integers would still compile.
    const QuestStageRewardData reward{row["id"].asInt(), asEnum<RewardTrigger>(row["reward_trigger_int"]),
                                      row["game_reward_id"].asInt(), row["quantity"].asInt()};
    Util::log(format("-------- loading reward reward_id: %d, trigger: %d,  game_reward_id: %d, quantity: %d",
                     reward.questStageRewardId, static_cast<int>(reward.rewardTrigger), reward.gameRewardId,
                     reward.quantity));
    return reward;
}

std::vector<Element> loadStageElements(const Value& stage)
{
    // The set merges the stage's own element with those of its list, drops repeats and sorts by
    // enum number, which gives the order that QuestStageData::elements promises. An own element of
    // 3 with a list of 1, 3, 2 gives 1, 2, 3. The own element goes in first, so the result holds
    // at least one entry even when the list is empty.
    std::set<Element> elements{asEnum<Element>(stage["element_int"])};
    for (const Value& row : stage["element_list"].asList()) {
        Util::log(format("-------- loading element element_id: %d, stage_id: %d,  element: %d ", row["id"].asInt(),
                         row["stage_id"].asInt(), row["element_int"].asInt()));
        elements.insert(asEnum<Element>(row["element_int"]));
    }
    return {elements.begin(), elements.end()};
}

EnemyAttackData loadAttack(const Value& row)
{
    const EnemyAttackData attack{row["skill_id"].asInt(), row["pos_x"].asFloat(), row["pos_y"].asFloat(),
                                 row["turn"].asInt()};
    Util::log(format("-------- loading attack bump_combo_id: %d, turn: %d", attack.bumpComboId, attack.turn));
    return attack;
}

// Reads the final and minigame rewards of enemies and the rewards of obstacles alike, so a change
// to the expected keys affects all three.
EnemyRewardData loadDrop(const Value& row)
{
    const EnemyRewardData reward{row["id"].asInt(), row["game_item_id"].asInt(), row["quantity"].asInt()};
    Util::log(format("-------- loading reward reward_id: %d, game_item_id: %d, quantity: %d", reward.rewardId,
                     reward.gameItemId, reward.quantity));
    return reward;
}

EnemyData loadEnemy(const Value& row)
{
    // The nested lists are read while the record is being built, so the log lines of an enemy's
    // attacks and drops come before the line of the enemy itself.
    const EnemyData enemy{
        .enemyId = row["enemy_id"].asInt(),
        .unitId = row["unit_id"].asInt(),
        .attack = row["attack"].asInt(),
        .hp = row["hp"].asInt(),
        .imgScale = static_cast<float>(row["img_scale"].asInt()) / kImgScaleUnits,
        .formationPos = row["formation_pos"].asInt(),
        .posX = row["pos_x"].asFloat(),
        .posY = row["pos_y"].asFloat(),
        .bossType = asEnum<BossType>(row["boss_type_int"]),
        .attacks = readRows(row["attacks"], loadAttack),
        .rewards = readRows(row["final_rewards"], loadDrop),
        .minigameRewards = readRows(row["minigame_rewards"], loadDrop),
    };
    Util::log(format("-------- loading enemy enemy_id: %d, unit_id: %d, boss_type: %i, img_scale: %f "
                     "formation_pos: %d, reward: %zu,  mini_game: %zu",
                     enemy.enemyId, enemy.unitId, static_cast<int>(enemy.bossType), enemy.imgScale, enemy.formationPos,
                     enemy.rewards.size(), enemy.minigameRewards.size()));
    return enemy;
}

BattleObstacleData loadPlacement(const Value& row)
{
    const BattleObstacleData place{
        .obstacleId = row["obstacle_id"].asInt(),
        .owner = asEnum<ObstacleOwner>(row["owner_int"]),
        .ownerId = row["owner_id"].asInt(),
        .posX = row["pos_x"].asFloat(),
        .posY = row["pos_y"].asFloat(),
        .rewards = readRows(row["final_rewards"], loadDrop),
    };
    Util::log(format("-------- loading battle_obstacle obstacle_id: %d, owner: %d, owner_id: %d, pos_x: %f pos_y: %f "
                     "reward_size: %zu",
                     place.obstacleId, static_cast<int>(place.owner), place.ownerId, place.posX, place.posY,
                     place.rewards.size()));
    return place;
}

void addShield(BattleData& wave, const ShieldData& shield, const BattleObstacleData& place)
{
    Util::log(format("------- loading battle_shield: shield_id: %d, obstacle_id %d, owner: %d, owner_id: %d,  "
                     "pos_x: %f, pos_y: %f",
                     shield.shieldId, place.obstacleId, static_cast<int>(place.owner), place.ownerId, place.posX,
                     place.posY));
    // A shield record without a positive id adds nothing to the wave. The log line above is
    // written either way, so it does not prove that the shield was added.
    if (shield.shieldId > 0)
        wave.shields.push_back({shield, place});
}

void addGyropad(BattleData& wave, const GyropadData& pad, const BattleObstacleData& place)
{
    Util::log(format("------- loading battle_gyropad: pad_id: %d, obstacle_id %d, pos_x: %f, pos_y: %f", pad.padId,
                     place.obstacleId, place.posX, place.posY));
    if (pad.padId > 0)
        wave.gyropads.push_back({pad, place});
}

// Two lookups lead to the entry: obstacle_id finds the obstacle, then its category picks the
// shield or gyropad table and its categoryId is the key there. The obstacle's own id must not be
// used for the second lookup.
void addObstacle(BattleData& wave, const Value& row)
{
    const ObstacleManager& catalogue = obstacleManager();
    const ObstacleData obstacle = catalogue.getObstacleById(row["obstacle_id"].asInt());
    // Leaves before the placement and its rewards are parsed, since an obstacle without a positive
    // id has no category to go by.
    if (obstacle.id <= 0)
        return;
    // An obstacle of another category matches neither branch and leaves the wave unchanged,
    // without a log line.
    if (obstacle.category == ObstacleCategory::Shield)
        addShield(wave, catalogue.getShieldById(obstacle.categoryId), loadPlacement(row));
    else if (obstacle.category == ObstacleCategory::Gyropad)
        addGyropad(wave, catalogue.getGyropadById(obstacle.categoryId), loadPlacement(row));
}

} // namespace

QuestStageData loadStageHelper(const Value& row)
{
    // A row that lacks mode_int counts as a solo stage, while a 0 that was really sent stays
    // QuestMode::None. The elements need the whole row, because they come from both element_int
    // and element_list.
    const QuestStageData stage{
        .stageId = row["id"].asInt(),
        .mapId = row["map_id"].asInt(),
        .mode = row["mode_int"].isNull() ? QuestMode::Solo : asEnum<QuestMode>(row["mode_int"]),
        .element = asEnum<Element>(row["element_int"]),
        .name = row["name"].asString(),
        .imgBg = row["img_bg"].asString(),
        .imgBorder = row["img_border"].asString(),
        .imgDrop = row["img_drop"].asString(),
        .cost = row["cost"].asInt(),
        .gainXP = row["gain_xp"].asInt(),
        .speedClear = row["speed_clear"].asInt(),
        .stageAvailable = asEnum<StageAvailable>(row["available_int"]),
        .rewards = readRows(row["rewards"], loadStageReward),
        .elements = loadStageElements(row),
    };
    Util::log(format("-------- loading quest_stage stage_id: %d, name: %s, reward_count: %zu, element_count: %zu, "
                     "mode, %d",
                     stage.stageId, stage.name.c_str(), stage.rewards.size(), stage.elements.size(),
                     static_cast<int>(stage.mode)));
    return stage;
}

BattleData loadBattle(const Value& row)
{
    // Not const like the other records, because each obstacle is appended afterwards to one of two
    // lists, shields or gyropads, that the row itself does not separate.
    BattleData wave{
        .battleId = row["id"].asInt(),
        .stageId = row["stage_id"].asInt(),
        .enemies = readRows(row["final_enemies"], loadEnemy),
    };
    for (const Value& obstacle : row["battle_obstacles"].asList())
        addObstacle(wave, obstacle);
    Util::log(format("-------- loading battle battle_id: %d, stage_id: %d", wave.battleId, wave.stageId));
    return wave;
}
