/*
 * Holds the lookups that the other loaders share. Keys turns the text keys of the files into ids,
 * and Loader builds on it in steps: prizes resolves keys to rewards, onePrize narrows that to a
 * single one, and goods unpacks the rewards into items. An unknown key therefore fails in
 * Keys::idOf, whichever of them was called.
 */
#include "server/world/load/Loader.h"

namespace server {

void Keys::add(const std::string& key, int id, const Field& where)
{
    where.check(ids_.emplace(key, id).second, "the key \"" + key + "\" is taken");
}

int Keys::idOf(const std::string& key, const Field& where) const
{
    const auto entry = ids_.find(key);
    // fail must not return, since entry is read right after it.
    if (entry == ids_.end())
        where.fail(std::string("there is no ") + what_ + " \"" + key + "\"");
    return entry->second;
}

void Loader::addGameItem(const std::string& key, GameItem item, const Field& where)
{
    // The reward takes the id of the item and holds one piece of it, so a prize can name items and
    // bundles alike by reward id. The item is moved only in the last step.
    rewardKeys.add(key, item.id, where);
    where.addTo(world.rewards, Reward{item.id, item.name, item.picture, false, {{item.id, 1}}});
    where.addTo(world.gameItems, std::move(item));
}

std::vector<Prize> Loader::prizes(const Field& amounts) const
{
    std::vector<Prize> found;
    for (const auto& [key, quantity] : amounts.members())
        found.push_back({rewardKeys.idOf(key, amounts), quantity.integer()});
    return found;
}

Prize Loader::onePrize(const Field& amounts) const
{
    const std::vector<Prize> found = prizes(amounts);
    // Has to come before front(), which needs a list that is not empty.
    amounts.check(found.size() == 1, "must name exactly one item or bundle");
    return found.front();
}

std::vector<Goods> Loader::goods(const Field& amounts) const
{
    std::vector<Goods> found;
    // Entries are not merged: an item that is named alone and also comes in a bundle appears
    // twice.
    for (const Prize& prize : prizes(amounts))
        for (const Goods& part : world.goodsOf(prize))
            found.push_back(part);
    amounts.check(!found.empty(), "must name at least one item");
    return found;
}

std::vector<Drop> Loader::drops(const Field& rows) const
{
    std::vector<Drop> found;
    for (const Field& row : rows.list()) {
        const int id = rewardKeys.idOf(row.at(0));
        // The keys cover bundles too, but a bundle has no entry in gameItems, so find tells them
        // apart.
        row.check(world.gameItems.find(id), "a bundle cannot be dropped");
        found.push_back({{id, row.at(1).integer()}, row.at(2).integer(1, 100)});
    }
    return found;
}

Stats readStats(const Field& triple, int lowest)
{
    // Exactly three values are required, which makes the fixed indexes below valid.
    const std::vector<Field> values = triple.list(3, 3);
    return {values[0].integer(lowest), values[1].integer(lowest), values[2].integer(lowest)};
}

} // namespace server
