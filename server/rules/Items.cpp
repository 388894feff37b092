#include "server/rules/Items.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::int64_t kMaxQuantity = 99'999;

}

const char* const kItemSchema = R"(
    CREATE TABLE IF NOT EXISTS items (
        id INTEGER PRIMARY KEY,
        uid INTEGER NOT NULL REFERENCES players,
        item_id INTEGER NOT NULL,
        quantity INTEGER NOT NULL,
        UNIQUE (uid, item_id)
    );
)";

int itemCount(const Context& ctx, int itemId)
{
    return ctx.db.value("SELECT quantity FROM items WHERE uid = ? AND item_id = ?", {ctx.uid, itemId}).asInt();
}

void setItemCount(const Context& ctx, int itemId, std::int64_t quantity)
{
    ctx.db.run("INSERT INTO items (uid, item_id, quantity) VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET quantity = ?3",
               {ctx.uid, itemId, std::clamp<std::int64_t>(quantity, 0, kMaxQuantity)});
}

void grantItem(const Context& ctx, int itemId, std::int64_t quantity)
{
    setItemCount(ctx, itemId, itemCount(ctx, itemId) + quantity);
}

void spendItem(const Context& ctx, int itemId, int quantity)
{
    const int held = itemCount(ctx, itemId);
    require(held >= quantity, "You do not have enough morph materials.");
    setItemCount(ctx, itemId, held - quantity);
}

Json itemTable(const Context& ctx)
{
    return ctx.db.rows("SELECT id, uid, item_id, quantity FROM items WHERE uid = ? ORDER BY item_id", {ctx.uid});
}

} // namespace server
