/*
 * Turns the items file into game items, materials and bundles. Currencies and materials go through
 * Loader::addGameItem, which also registers their keys, so loadMaterials has to run before any
 * loader that names a reward by those keys. Bundles are read by a separate call, because
 * loader.goods can unpack only what is already registered, units included.
 */
#include "server/world/load/Loader.h"

namespace server {
namespace {

constexpr int kTierCount = 4;

void addCurrencies(Loader& loader, const Field& where)
{
    loader.addGameItem("points", {World::summonPointsItemId, "Warp Points", "icon_pod_key.png", ItemType::SummonPoints},
                       where);
    loader.addGameItem("prism", {World::prismItemId, "Prism", "icon_currency.png", ItemType::Prism}, where);
    loader.addGameItem("credits", {World::creditsItemId, "Credits", "icon_credits.png", ItemType::Credits}, where);
}

} // namespace

void loadMaterials(Loader& loader, const Field& items)
{
    addCurrencies(loader, items);
    const std::vector<Field> rows = items["materials"].list(1);
    for (const Field& row : rows) {
        Material material{row["id"].integer(), row["name"].text(), row["text"].text(), row["picture"].text(),
                          row["tier"].integer(1, kTierCount)};
        if (const Field combines = row["combines"]; combines.present()) {
            // The pair is count, then result: [5, 12] sets combineCount to 5 and combinesInto to
            // 12. The result may be a later row, so its id is looked up only after this loop.
            material.combineCount = combines.at(0).integer();
            material.combinesInto = combines.at(1).integer();
        }
        // Reads the name and picture out of material, so it has to come before the move below.
        loader.addGameItem(row["key"].text(),
                           {material.id, material.name, material.picture, ItemType::Material, material.id}, row);
        row.addTo(loader.world.materials, std::move(material));
    }
    for (const Field& row : rows)
        if (row["combines"].present())
            row["combines"].at(1).idIn(loader.world.materials, "material");
}

void loadBundles(Loader& loader, const Field& items)
{
    for (const Field& row : items["bundles"].list()) {
        const int id = row["id"].integer();
        // The goods are resolved before this bundle's own key is added, so a bundle can name an
        // earlier bundle but not itself or a later one.
        row.addTo(loader.world.rewards,
                  Reward{id, row["name"].text(), row["picture"].text(), true, loader.goods(row["goods"])});
        loader.rewardKeys.add(row["key"].text(), id, row);
    }
}

} // namespace server
