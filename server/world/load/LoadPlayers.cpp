/*
 * Reads the rules, the level curve, the start of a new player, login rewards, residents, invite
 * campaigns and goals. Within loadPlayers the order matters: the rules limit the new player's unit
 * capacity, and residents look up their level in the finished curve. Gifts and rewards are named
 * by key, so items, units and bundles must be loaded before. loadGoals is a separate call that
 * needs the stages as well.
 */
#include "server/world/load/Loader.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::size_t kLoginDays = 7;
constexpr std::size_t kSquadMates = 2;
constexpr std::size_t kLongestInviteId = 8;
constexpr std::size_t kLongestCodePrefix = 3;

/// The input boxes for codes take only capitals, and only so many.
std::string readCode(const Field& field, std::size_t longest)
{
    const std::string code = field.text();
    // find_first_not_of gives npos when every character is in the list, so AB12 passes and ab12
    // fails. The allowed characters take one byte each, so size() counts them correctly.
    field.check(code.size() <= longest && code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789") == code.npos,
                "must be at most " + std::to_string(longest) + " capitals and digits");
    return code;
}

Gift readGift(const Loader& loader, const Field& row)
{
    Gift gift{row["title"].text(), row["text"].text(), loader.onePrize(row["reward"])};
    // Looks at the goods behind the prize, not at the prize itself, so a bundle with a single
    // material in it is refused too.
    for (const Goods& goods : loader.world.goodsOf(gift.prize))
        row.check(loader.world.gameItems.at(goods.gameItemId).type != ItemType::Material,
                  "the gift box does not refresh materials, so a gift may hold none");
    return gift;
}

Rules readRules(const Field& row)
{
    Rules rules;
    rules.continuePrice = row["continue_price"].integer();
    rules.refillPrice = row["refill_price"].integer();
    rules.expansionPrice = row["expansion_price"].integer();
    rules.expansionSlots = row["expansion_slots"].integer();
    rules.maxUnitCapacity = row["max_unit_capacity"].integer();
    rules.eventUnlockPrice = row["event_unlock_price"].integer();
    rules.eventUnlockSeconds = row["event_unlock_seconds"].integer();
    rules.friendAllyPoints = row["friend_ally_points"].integer(0);
    rules.strangerAllyPoints = row["stranger_ally_points"].integer(0);
    rules.maxFriendRequests = row["max_friend_requests"].integer();
    rules.dayStartHour = row["day_start_hour"].integer(0, 23);
    rules.sameElementExpRate = row["same_element_exp_rate"].number(1, 10);
    for (const Field& level : row["rate_prompt_levels"].list())
        rules.ratePromptLevels.push_back(level.integer());
    rules.appUrl = row["app_url"].text();
    return rules;
}

/// Each level takes "exp_step" more experience than the one before.
void loadLevels(World& world, const Field& curve)
{
    // The limits on the level and on both experience fields keep the sum within a 32-bit int: 200
    // levels at the highest values add up to about 1.005 billion.
    const int maxLevel = curve["max_level"].integer(2, 200);
    int exp = 0;
    for (int gained = 0; gained < maxLevel; ++gained) {
        // exp is the total needed to reach the level, not the step to the next one. With first_exp
        // 100 and exp_step 50, levels 1 to 4 start at 0, 100, 250 and 450. The friends grow by
        // whole steps: with levels_per_friend 5, levels 1 to 5 get the base number and level 6 one
        // more.
        world.playerLevels.add({gained + 1, exp,
                                curve["energy"].integer() + gained * curve["energy_per_level"].integer(0, 100),
                                curve["friends"].integer() + gained / curve["levels_per_friend"].integer()});
        exp += curve["first_exp"].integer(1, 50'000) + gained * curve["exp_step"].integer(0, 50'000);
    }
}

NewPlayer readNewPlayer(const Loader& loader, const Field& row)
{
    const Table<UnitKind>& units = loader.world.units;
    NewPlayer start;
    start.leaderIds = row["leaders"].idsIn(units, "unit", 1);
    // idsIn proves only that the units exist. Whether they can morph is a field of the unit, where
    // 0 means that it leads nowhere.
    for (int id : start.leaderIds)
        row["leaders"].check(units.at(id).morphsInto != 0, "the tutorial morphs the leader, so each needs a morph");
    start.squadMateIds = row["squad_mates"].idsIn(units, "unit", 1);
    row["squad_mates"].check(start.squadMateIds.size() == kSquadMates, "must fill the squad: two units");
    start.spareUnitIds = row["spare_units"].idsIn(units, "unit", 1);
    start.credits = row["credits"].integer(0);
    start.summonPoints = row["points"].integer(0);
    start.prism = row["prism"].integer(0);
    // Needs world.rules to be filled already, as its upper limit comes from there.
    start.unitCapacity = row["unit_capacity"].integer(1, loader.world.rules.maxUnitCapacity);
    for (const Field& gift : row["gifts"].list())
        start.gifts.push_back(readGift(loader, gift));
    return start;
}

Resident readResident(const World& world, const Field& row)
{
    Resident resident;
    resident.id = row["id"].integer();
    resident.name = row["name"].text();
    resident.inviteId = readCode(row["invite_id"], kLongestInviteId);
    // Compares with the residents added so far. This finds every repeat because loadPlayers adds
    // each resident before it reads the next.
    row.check(std::ranges::count(world.residents, resident.inviteId, &Resident::inviteId) == 0,
              "the invite id is taken");
    resident.level = row["level"].idIn(world.playerLevels, "player level");
    resident.unitId = row["unit"].idIn(world.units, "unit");
    // The unit must be known first, since its kind sets the highest level. A unit with a bonus has
    // a maxLevel of 1, so a resident can show it only at level 1.
    resident.unitLevel = row["unit_level"].integer(1, world.units.at(resident.unitId).maxLevel);
    resident.greetsNewcomers = row["greets"].flag();
    return resident;
}

InviteCampaign readCampaign(const Loader& loader, const Field& row)
{
    return {row["id"].integer(),
            row["name"].text(),
            readCode(row["prefix"], kLongestCodePrefix),
            row["message"].text(),
            row["banner"].textOr(),
            row["max_rewarded_invites"].integer(0),
            readGift(loader, row["invitee_gift"]),
            readGift(loader, row["inviter_gift"])};
}

GoalTrigger readTrigger(const Field& field)
{
    using enum GoalTrigger;
    // Holds the same order as the words below. word() counts from 1, hence the subtraction:
    // "coop-clears" is the third word, which gives index 2 and CoopClears. A new trigger has to go
    // to the same place in both lists.
    constexpr GoalTrigger triggers[]{SoloStage,    SoloClears,     CoopClears, CoopStage, Summons,
                                     Enhancements, FriendRequests, Friends,    LoginDays};
    return triggers[field.word({"solo-stage", "solo-clears", "coop-clears", "coop-stage", "summons", "enhancements",
                                "friend-requests", "friends", "login-days"}) -
                    1];
}

} // namespace

void loadPlayers(Loader& loader, const Field& players)
{
    World& world = loader.world;
    world.rules = readRules(players["rules"]);
    loadLevels(world, players["levels"]);
    world.newPlayer = readNewPlayer(loader, players["new_player"]);
    // The list must have exactly seven days. A currency that a day leaves out counts as 0.
    for (const Field& day : players["login_rewards"].list(kLoginDays, kLoginDays))
        world.loginRewards.push_back(
            {day["credits"].integerOr(0), day["points"].integerOr(0), day["prism"].integerOr(0)});
    for (const Field& row : players["residents"].list(1))
        row.addTo(world.residents, readResident(world, row));
    for (const Field& row : players["campaigns"].list())
        row.addTo(world.campaigns, readCampaign(loader, row));
}

void loadGoals(Loader& loader, const Field& goals)
{
    World& world = loader.world;
    for (const Field& row : goals["goals"].list()) {
        Goal goal{row["id"].integer(),           row["name"].text(), readTrigger(row["trigger"]), {}, 0,
                  loader.onePrize(row["reward"])};
        // For these two triggers the targets are ids of stages, one or more, and each must exist.
        // For the others the list holds a single plain number, so [10] becomes the only target.
        if (goal.trigger == GoalTrigger::SoloStage || goal.trigger == GoalTrigger::CoopStage)
            goal.targets = row["target"].idsIn(world.stages, "stage", 1);
        else
            goal.targets = {row["target"].list(1, 1).front().integer()};
        // This goal is not in the table yet, so "after" can name only a goal further up in the
        // file. That also keeps goals from waiting for each other in a circle.
        if (row["after"].present())
            goal.unlockedBy = row["after"].idIn(world.goals, "earlier goal");
        // A reward id can be compared with an item id because addGameItem gives the reward for a
        // single item the id of that item. The quantity is left free.
        row.check(goal.trigger != GoalTrigger::LoginDays || goal.prize.rewardId == World::prismItemId,
                  "the daily reward popup shows every login goal as Prism");
        row.addTo(world.goals, std::move(goal));
    }
}

} // namespace server
