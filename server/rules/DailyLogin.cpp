/*
 * Counts the game days on which a player logs in and pays the reward that fits the current streak.
 * The first call of a game day updates the counters and pays, and later calls that day change
 * nothing.
 */
#include "server/rules/DailyLogin.h"

#include "server/rules/Goals.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

namespace server {

bool countLoginDay(const Context& ctx)
{
    const Json row = ctx.db.row("SELECT consecutive_login_counter AS streak, cumulative_login_counter AS total, "
                                "previous_daily_login_timestamp AS previous FROM players WHERE uid = ?",
                                {ctx.uid});
    // Compares game days, not hours: two logins minutes apart on either side of the day change
    // count as two days. A result below zero, from a clock set back, counts nothing.
    const Time daysAway = ctx.world.gameDay(ctx.now) - ctx.world.gameDay(row["previous"].asInt64());
    if (daysAway <= 0)
        return false;

    const int streak = daysAway == 1 ? row["streak"].asInt() + 1 : 1;
    const int total = row["total"].asInt() + 1;
    ctx.db.run("UPDATE players SET consecutive_login_counter = ?, cumulative_login_counter = ?, "
               "previous_daily_login_timestamp = ? WHERE uid = ?",
               {streak, total, ctx.now, ctx.uid});

    const auto& week = ctx.world.loginRewards;
    // The list must not be empty. With seven rewards, streak 7 takes index 6 and streak 8 wraps
    // round to index 0.
    const LoginReward& reward = week[static_cast<std::size_t>(streak - 1) % week.size()];
    earn(ctx, Currency::Credits, reward.credits);
    earn(ctx, Currency::SummonPoints, reward.summonPoints);
    earn(ctx, Currency::Prism, reward.prism);
    // Uses the total, which a missed day does not reset.
    setGoalProgress(ctx, GoalTrigger::LoginDays, total);
    return true;
}

Json loginRewardMap(const World& world)
{
    Json days;
    for (const LoginReward& reward : world.loginRewards) {
        Json day = Json::object();
        for (const auto& [name, amount] :
             {std::pair{"credit", reward.credits}, {"gacha_point", reward.summonPoints}, {"premium", reward.prism}}) {
            if (amount > 0)
                day.set(name, amount);
        }
        // Keys run from "1", as the size is read before the day is added.
        days.set(std::to_string(days.size() + 1), std::move(day));
    }
    return days;
}

} // namespace server
