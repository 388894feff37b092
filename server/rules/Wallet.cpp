/*
 * Reads and writes the three balances in the player's row, each currency through its own pair of
 * SQL statements. Earning and spending both read the balance, work out the new one and store it
 * through setBalance(), so the limits are applied in one place.
 */
#include "server/rules/Wallet.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::int64_t kMaxBalance = 999'999'999;

struct Purse {
    Database::Sql read;
    Database::Sql write;
    const char* shortage;
};

Purse purseOf(Currency currency)
{
    switch (currency) {
    case Currency::SummonPoints:
        return {"SELECT gacha_point FROM players WHERE uid = ?", "UPDATE players SET gacha_point = ? WHERE uid = ?",
                "You do not have enough Pod Warp Points."};
    case Currency::Prism:
        return {"SELECT wallet_point FROM players WHERE uid = ?", "UPDATE players SET wallet_point = ? WHERE uid = ?",
                "You do not have enough Prisms."};
    // Credits leave the switch for the return below it, which gives the function a result on every
    // path.
    case Currency::Credits:
        break;
    }
    return {"SELECT credit FROM players WHERE uid = ?", "UPDATE players SET credit = ? WHERE uid = ?",
            "You do not have enough credits."};
}

} // namespace

int balance(const Context& ctx, Currency currency)
{
    return ctx.db.value(purseOf(currency).read, {ctx.uid}).asInt();
}

void setBalance(const Context& ctx, Currency currency, std::int64_t amount)
{
    ctx.db.run(purseOf(currency).write, {std::clamp<std::int64_t>(amount, 0, kMaxBalance), ctx.uid});
}

void earn(const Context& ctx, Currency currency, std::int64_t amount)
{
    // The sum is made in 64 bits and cut afterwards: 999,999,990 plus 50 is stored as 999,999,999.
    setBalance(ctx, currency, balance(ctx, currency) + amount);
}

void spend(const Context& ctx, Currency currency, int amount)
{
    const int held = balance(ctx, currency);
    require(held >= amount, purseOf(currency).shortage);
    setBalance(ctx, currency, held - amount);
}

} // namespace server
