/*
 * Turns the server's rows into the player's units and collection, and answers questions from what
 * is held. Both bulk setters replace the whole list, so a unit missing from the new rows is gone
 * afterwards. The row parser is static and takes the owner separately, so it can read a unit
 * without touching the held list. The other methods hand out copies or edit a unit or list that
 * the caller passes in.
 */
#include "data/unit/UnitManager.h"

#include "data/Tables.h"
#include "data/user/UserManager.h"
#include "engine/core/Text.h"
#include "frame/Util.h"

#include <algorithm>
#include <ctime>

using namespace eng;

namespace {

/// 0 for a text that is no date.
std::time_t parseLocalTime(const std::string& text)
{
    // strptime sets just the fields named in the format, so the others have to start at zero.
    std::tm time{};
    if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &time))
        return 0;
    // The result only orders units. Standard time all year keeps that order across a change of the clocks.
    time.tm_isdst = 0;
    return std::mktime(&time);
}

UserUnitCollection readCollection(const Value& row)
{
    const UserUnitCollection record{row["uid"].asInt(), row["unit_id"].asInt()};
    Util::log(format("loading user_unit_collection: uid %d, unit_id %d", record.uid, record.unitId));
    return record;
}

} // namespace

void UnitManager::loadUserMasterData(const Value& data)
{
    if (data.has("user_unit"))
        setUserUnits(data["user_unit"]);
    if (data.has("user_unit_collection"))
        setUserUnitCollections(data["user_unit_collection"]);
    // Units and collection survive when their key is absent. Squads have no such test: the held
    // ones are cleared whatever the data contains.
    replaceSquads(data["deck_user"]);
}

void UnitManager::setUserUnits(const Value& rows)
{
    userUnits_ = readRows(rows, [](const Value& row) { return loadUserUnit(row); });
}

void UnitManager::setUserUnitCollections(const Value& rows)
{
    // The key is the unit id, because isNewCollection looks a unit up by it.
    collection_ = indexBy(readRows(rows, readCollection), &UserUnitCollection::unitId, Keep::First);
}

UserUnit UnitManager::loadUserUnit(const Value& row, const OwnershipData& owner)
{
    // The owner comes from the caller and not from the row. setUserUnits passes none, so its units
    // carry the default owner until setOwnerInfo fills it in.
    const UserUnit unit{
        .userUnitId = row["id"].asInt(),
        .unitId = row["unit_id"].asInt(),
        .uid = row["uid"].asInt(),
        .level = row["unit_level"].asInt(),
        .exp = row["unit_exp"].asInt(),
        .levelupExp = row["unit_levelup_exp"].asInt(),
        .hp = row["hp"].asInt(),
        .additiveHp = row["boost_hp"].asInt(),
        .attack = row["attack"].asInt(),
        .additiveAttack = row["boost_attack"].asInt(),
        .speed = row["speed"].asInt(),
        .additiveSpeed = row["boost_speed"].asInt(),
        .loot = row["loot"].asInt(),
        .isNew = row["new"].asBool(),
        .isLocked = row["locked"].asBool(),
        .status = asEnum<UnitStatus>(row["status"]),
        .timeObtained = parseLocalTime(row["obtained"].asString()),
        .owner = owner,
    };
    Util::log(format("loading user_units: id: %d, unit_id: %d, uid: %d, owner_uid: %d, owner_name: %s", unit.userUnitId,
                     unit.unitId, unit.uid, owner.uid, owner.name.c_str()));
    return unit;
}

UserUnit UnitManager::getUserUnitById(int userUnitId) const
{
    return findOrEmpty(userUnits_, &UserUnit::userUnitId, userUnitId);
}

std::vector<UserUnit> UnitManager::getRandomUserUnit(int count) const
{
    // With 5 units held, a count of 0 is raised to 1 and a count of 8 is cut to 5. With none held
    // the result is 0, which keeps the iterator range below valid.
    const int taken = std::min(std::max(count, 1), getUserUnitsCount());
    return {userUnits_.begin(), userUnits_.begin() + taken};
}

bool UnitManager::isNewCollection(int unitId) const
{
    // A row alone does not make the unit owned: its uid must be at least 1.
    const bool isNew = findOrEmpty(collection_, unitId).uid < 1;
    Util::log(format("------- is new : %d", isNew));
    return isNew;
}

UserUnit UnitManager::getDummyUserUnitByUnitId(int unitId) const
{
    // For an unknown unit id the stats are all 0, while the result still carries the id that was
    // asked for.
    const UnitInfo info = getUnitInfoByUnitId(unitId);
    return {
        .unitId = unitId,
        .uid = -1,
        .level = 1,
        .hp = info.initialHp,
        .attack = info.initialAttack,
        .speed = info.initialSpeed,
        .loot = info.initialLoot,
    };
}

void UnitManager::setOwnerInfo(UserUnit& unit)
{
    if (unit.userUnitId <= 0)
        return;
    const UserData player = userManager().getUserData();
    unit.owner.uid = player.uid;
    unit.owner.name = player.name;
    unit.owner.level = player.level;
}

void UnitManager::updateUserUnits(std::vector<UserUnit>& units, const UserUnit& unit)
{
    // The match is on the player's uid, not on the unit. In a list with uids 7 and 9, a unit of
    // uid 7 overwrites the first place and one of uid 12 becomes the third entry.
    if (const auto held = std::ranges::find(units, unit.uid, &UserUnit::uid); held != units.end())
        *held = unit;
    else
        units.push_back(unit);
}
