// The game's content as the server knows it: loaded once from a folder of JSON files, checked, and never changed.
#pragma once

#include "data/formulas/Growth.h"
#include "server/core/Calendar.h"
#include "server/world/ItemRecords.h"
#include "server/world/PlayerRecords.h"
#include "server/world/QuestRecords.h"
#include "server/world/ShopRecords.h"
#include "server/world/Table.h"
#include "server/world/UnitRecords.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

/// A fault in the world's files. The text names the file and the row.
class WorldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct World {
    static constexpr int summonPointsItemId = 21;
    static constexpr int prismItemId = 22;
    static constexpr int creditsItemId = 23;

    /// Throws WorldError.
    static World load(const std::filesystem::path& folder);

    static constexpr int gameItemIdOfUnit(int unitId) { return 1000 + unitId; }

    std::vector<Goods> goodsOf(const Prize& prize) const;

    /// The unit as the client's catalogue and the shared formulas know it.
    UnitInfo infoOf(const UnitKind& unit) const;

    /// Without boosts, by the formula that the client previews with.
    Stats statsAt(const UnitKind& unit, int level) const;

    /// The player level that this total of experience reaches.
    const PlayerLevel& levelForExp(int exp) const;
    /// Counts the days by which login rewards, daily limits and allies start over. The client reloads its player
    /// data at the same hour.
    Time gameDay(Time time) const { return dayNumber(time - rules.dayStartHour * kSecondsPerHour); }

    Table<GameItem> gameItems;
    Table<Material> materials;
    Table<Reward> rewards;

    Table<Skill> skills;
    Table<Rarity> rarities;
    Table<UnitKind> units;
    Table<Overload> overloads;
    Table<LaunchPhysics> physics;
    CollisionCircle unitCircle;
    formulas::GrowthTables growth; ///< The rarities, bonuses and morphs above, as the shared formulas read them.

    Table<Enemy> enemies;
    Table<Obstacle> obstacles;
    Table<Map> maps;
    Table<Stage> stages;
    std::vector<EventBonus> eventBonuses;

    Table<SummonBanner> banners;
    Table<Summon> summons;
    Table<Product> products;
    Table<Offer> offers;

    Rules rules;
    NewPlayer newPlayer;
    Table<PlayerLevel> playerLevels;
    std::vector<LoginReward> loginRewards; ///< Seven days, the first day first.
    Table<Goal> goals;
    Table<Resident> residents;
    Table<InviteCampaign> campaigns;

    Table<Article> articles;
    std::vector<std::string> ticker;
    Table<HelpTopic> helpTopics;
    Table<Reminder> reminders;
};

} // namespace server
