#include "server/rules/MissionRewards.h"

#include "server/rules/Allies.h"
#include "server/rules/Offers.h"
#include "server/rules/Profile.h"
#include "server/rules/Rewards.h"
#include "server/rules/StageProgress.h"
#include "server/rules/Units.h"
#include "server/world/World.h"

#include <algorithm>
#include <set>

namespace server {
namespace {

/// The result screen has a crate for each of the first three; the reward screen sums up all.
enum class Origin { Clear = 1, FirstClear = 2, SpeedClear = 3, LuckyLoot = 4, Drop = 5, MiniGame = 6 };

Json toJson(const Goods& goods)
{
    return Json::object({{"game_item_id", goods.gameItemId}, {"quantity", goods.quantity}});
}

/// Grants rewards, and keeps the list of them for the answer.
class Payout {
public:
    explicit Payout(const Context& ctx) : ctx_(ctx) {}

    void add(Origin origin, const Goods& goods)
    {
        if (goods.quantity <= 0)
            return;
        grantGoods(ctx_, goods);
        list_.push(toJson(goods).set("reward_origin_int", origin));
    }

    void add(Origin origin, const std::vector<Prize>& prizes)
    {
        for (const Prize& prize : prizes) {
            for (const Goods& goods : ctx_.world.goodsOf(prize))
                add(origin, goods);
        }
    }

    const Json& list() const { return list_; }

private:
    const Context& ctx_;
    Json list_ = Json::array();
};

std::map<int, int> totals(const std::vector<Goods>& list)
{
    std::map<int, int> quantities;
    for (const Goods& goods : list)
        quantities[goods.gameItemId] += goods.quantity;
    return quantities;
}

/// The rows of the party's units that exist, each once. An ally may have sold a unit during the battle.
std::vector<Json> partyUnits(const Context& ctx, const std::vector<int>& userUnitIds)
{
    std::vector<Json> party;
    std::set<int> seen;
    for (const int id : userUnitIds) {
        if (Json unit = findUnit(ctx, id); !unit.isNull() && seen.insert(id).second)
            party.push_back(std::move(unit));
    }
    return party;
}

/// A unit's loot stat is its chance, in percent, to win something extra.
Json rollLuckyLoot(const Context& ctx, const Stage& stage, const std::vector<Json>& party, Payout& payout)
{
    Json rows = Json::array();
    for (Json unit : party) {
        Json won;
        if (ctx.random.chance(unit["loot"].asInt())) {
            const int last = static_cast<int>(stage.luckyLoot.size()) - 1;
            const Goods& goods = stage.luckyLoot[static_cast<std::size_t>(ctx.random.between(0, last))];
            payout.add(Origin::LuckyLoot, goods);
            won = toJson(goods);
        }
        Json owner = playerCard(ctx.as(unit["uid"].asInt()));
        owner.erase("user_unit");
        rows.push(std::move(unit.set("user", std::move(owner)).set("loot_reward", std::move(won))));
    }
    return rows;
}

Json rewardAllies(const Context& ctx, PlayMode mode, const std::vector<Json>& party)
{
    std::set<int> allyUids;
    for (const Json& unit : party)
        allyUids.insert(unit["uid"].asInt());
    allyUids.erase(ctx.uid);
    require(mode == PlayMode::Coop || allyUids.size() <= 1, "A solo mission has only one ally.");

    Json rows = Json::array();
    for (const int uid : allyUids) {
        if (const int points = rewardAlly(ctx, uid); points > 0)
            rows.push(Json::object({{"uid", uid}, {"gacha_point", points}}));
    }
    return rows;
}

} // namespace

Json payForClear(const Context& ctx, const Stage& stage, PlayMode mode, const Spoils& spoils,
                 const BattleReport& report)
{
    Payout payout(ctx);
    payout.add(Origin::Clear, stage.clearPrizes);
    if (!clearedStages(ctx).contains(stage.id))
        payout.add(Origin::FirstClear, stage.firstClearPrizes);
    if (report.bossTurns >= 0 && report.bossTurns <= stage.parTurns)
        payout.add(Origin::SpeedClear, stage.speedPrizes);
    for (const auto& [gameItemId, quantity] : totals(spoils.drops))
        payout.add(Origin::Drop, Goods{gameItemId, quantity});
    for (const auto& [gameItemId, offered] : totals(spoils.miniGameLoot)) {
        if (const auto picked = report.pickedUp.find(gameItemId); picked != report.pickedUp.end())
            payout.add(Origin::MiniGame, Goods{gameItemId, std::min(picked->second, offered)});
    }

    const std::vector<Json> party = partyUnits(ctx, report.userUnitIds);
    const Json lootUnits = rollLuckyLoot(ctx, stage, party, payout);
    const Json allyRewards = rewardAllies(ctx, mode, party);

    gainExperience(ctx, stage.exp);
    recordClear(ctx, stage.id, mode);
    startOfferCountdowns(ctx, stage.id);
    return Json::object(
        {{"reward_list", payout.list()}, {"loot_user_units", lootUnits}, {"ally_reward_list", allyRewards}});
}

} // namespace server
