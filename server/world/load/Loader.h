// Fills a World from its files. The files name some rows by keys, which last only as long as the loading.
#pragma once

#include "server/world/World.h"
#include "server/world/load/WorldFile.h"

#include <map>
#include <string>
#include <vector>

namespace server {

/// The ids behind the keys of one kind of row.
class Keys {
public:
    explicit Keys(const char* what) : what_(what) {}

    void add(const std::string& key, int id, const Field& where);
    int idOf(const std::string& key, const Field& where) const;
    int idOf(const Field& key) const { return idOf(key.text(), key); }

private:
    const char* what_;
    std::map<std::string, int> ids_;
};

struct Loader {
    World world;
    Keys rewardKeys{"item or bundle"};
    Keys enemyKeys{"enemy"};
    Keys obstacleKeys{"shield or gyropad"};

    /// Adds the item, and the reward that stands for it alone.
    void addGameItem(const std::string& key, GameItem item, const Field& where);

    /// Amounts are written as {"credits": 500, "unit:93": 1}.
    std::vector<Prize> prizes(const Field& amounts) const;
    Prize onePrize(const Field& amounts) const;
    /// With bundles unpacked.
    std::vector<Goods> goods(const Field& amounts) const;
    /// Written as [["pebble", quantity, chance], ...].
    std::vector<Drop> drops(const Field& rows) const;
};

inline const Field::Words kElementWords{"fire", "water", "earth", "light", "shadow"};
inline const Field::Words kSpecialtyWords{"speed", "power", "combo", "balanced"};
inline const Field::Words kLaunchWords{"bouncer", "lancer"};

/// Written as [health, attack, speed].
Stats readStats(const Field& triple, int lowest);

// In the order of loading: each may refer to what the ones above it have read.
void loadMaterials(Loader& loader, const Field& items);
void loadSkills(Loader& loader, const Field& skills);
void loadGrowth(Loader& loader, const Field& growth);
void loadUnits(Loader& loader, const Field& units, const Field& growth);
void loadBundles(Loader& loader, const Field& items);
void loadEnemies(Loader& loader, const Field& enemies);
void loadMap(Loader& loader, const Field& map);
void loadShop(Loader& loader, const Field& shop);
void loadPlayers(Loader& loader, const Field& players);
void loadGoals(Loader& loader, const Field& goals);
void loadNotices(Loader& loader, const Field& notices);

/// Fills World::growth from the rarities and units.
void buildGrowthTables(World& world);

} // namespace server
