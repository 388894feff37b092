/*
 * Keeps the player's squads as lists of user-unit ids and works out members, totals and readiness
 * from them. The ids are resolved against the held units at each call, so a changed unit shows in
 * the totals without any update here. An order that has no squad reads as an empty one, which lets
 * the queries go on without a separate check.
 */
#include "data/unit/UnitManager.h"

#include "data/Tables.h"
#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <algorithm>
#include <iterator>

using namespace eng;

namespace {

bool isSlot(int slot)
{
    return slot >= 0 && slot < Squad::kSlotCount;
}

bool isFilled(int userUnitId)
{
    return userUnitId > 0;
}

Squad readSquad(const Value& entry)
{
    // The slots start as -1, 0 and 0, none of which counts as filled, so a slot that the server
    // leaves out stays empty.
    Squad squad{.id = entry["id"].asInt(), .order = entry["deck_order"].asInt()};
    for (const auto& [key, member] : entry["deck_units"].asMap()) {
        const int slot = member["user_unit_order"].asInt();
        // The slot indexes a fixed array of three, so a member placed outside 0 to 2 has to be
        // dropped before the write.
        if (!isSlot(slot))
            continue;
        squad.userUnitIds[slot] = member["user_unit_id"].asInt();
        Util::log(format("(user_unit_id: %d unit_order: %d) is inserted in (squad_id: %d, squad_order: %d)",
                         squad.userUnitIds[slot], slot, squad.id, squad.order));
    }
    return squad;
}

} // namespace

void UnitManager::setSquads(const Value& squads)
{
    if (!squads_.empty())
        return;
    for (const auto& [key, entry] : squads.asMap()) {
        const int order = entry["deck_order"].asInt();
        // Orders run from 0 to 4. The size test below is a limit of its own: entries that repeat
        // an order are each stored, and getSquadByOrder then finds the first of them.
        if (order < 0 || order >= Squad::kMaxSquads)
            Util::log("Error: deckOrder value is out of range.", false);
        else if (std::ssize(squads_) < Squad::kMaxSquads)
            squads_.push_back(readSquad(entry));
    }
}

void UnitManager::replaceSquads(const Value& squads)
{
    clearSquads();
    setSquads(squads);
}

Squad UnitManager::getSquadByOrder(int order) const
{
    const auto found = std::ranges::find(squads_, order, &Squad::order);
    return found != squads_.end() ? *found : Squad{.order = order};
}

Squad UnitManager::squadInUse() const
{
    return getSquadByOrder(userManager().getUserData().squadInUse);
}

std::vector<UserUnit> UnitManager::squadMembers(const Squad& squad) const
{
    std::vector<UserUnit> members;
    for (const int userUnitId : squad.userUnitIds) {
        // Empty slots are skipped, so a position in the result is not a slot number: ids 12, 0 and
        // 7 give two members, with 7 at index 1.
        if (isFilled(userUnitId))
            members.push_back(getUserUnitById(userUnitId));
    }
    return members;
}

bool UnitManager::getIsSquadEmpty(int order) const
{
    return std::ranges::none_of(getSquadByOrder(order).userUnitIds, isFilled);
}

int UnitManager::getTotalSquadHp(int order) const
{
    const Squad squad = getSquadByOrder(order);
    // A squad without a server id counts as 0, whatever its slots hold.
    if (squad.id <= 0)
        return 0;
    int hp = 0;
    for (const UserUnit& member : squadMembers(squad))
        hp += member.hp;
    return hp;
}

std::map<Element, int> UnitManager::getElementAttackMap(int order) const
{
    std::map<Element, int> attacks;
    // Seeding gives the caller an entry for each element, even at 0. It also makes the lookup
    // below pass over units without an element. Fire 120, Fire 80 and Water 50 give Fire 200,
    // Water 50 and 0 for the rest.
    for (const Element element : kEveryElement)
        attacks[element] = 0;
    for (const UserUnit& member : squadMembers(getSquadByOrder(order))) {
        if (const auto sum = attacks.find(getUnitInfoByUnitId(member.unitId).element); sum != attacks.end())
            sum->second += member.attack;
    }
    return attacks;
}

std::vector<int> UnitManager::getUserUnitsInUse() const
{
    std::vector<int> userUnitIds;
    for (const Squad& squad : squads_)
        std::ranges::copy_if(squad.userUnitIds, std::back_inserter(userUnitIds), isFilled);
    return userUnitIds;
}

UserUnit UnitManager::getMissionSquadUserUnit(int slot) const
{
    const Squad squad = squadInUse();
    // The range test must come first, since it guards the array access after it.
    if (!isSlot(slot) || !isFilled(squad.userUnitIds[slot]))
        return {};
    UserUnit unit = getUserUnitById(squad.userUnitIds[slot]);
    setOwnerInfo(unit);
    return unit;
}

bool UnitManager::validateMissoinSquad() const
{
    return std::ranges::all_of(squadInUse().userUnitIds, isFilled);
}
