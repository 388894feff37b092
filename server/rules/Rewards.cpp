/*
 * Turns catalogue entries into changes to what a player has: a prize unfolds into goods, and each
 * of these is routed by its item type to the units, the items or the wallet. holdings reads the
 * affected tables back as they stand, so a reply that should show a grant must call it afterwards.
 */
#include "server/rules/Rewards.h"

#include "server/rules/Goals.h"
#include "server/rules/Items.h"
#include "server/rules/Profile.h"
#include "server/rules/Units.h"
#include "server/rules/Wallet.h"
#include "server/world/World.h"

namespace server {

void grantGoods(const Context& ctx, const Goods& goods)
{
    const GameItem& item = ctx.world.gameItems.at(goods.gameItemId);
    switch (item.type) {
    case ItemType::Unit:
        // Units do not stack: a quantity of 3 makes three rows with ids of their own, while a
        // material takes one call with the whole amount.
        for (int copy = 0; copy < goods.quantity; ++copy)
            grantUnit(ctx, item.itemId);
        return;
    case ItemType::Material:
        return grantItem(ctx, item.itemId, goods.quantity);
    case ItemType::SummonPoints:
        return earn(ctx, Currency::SummonPoints, goods.quantity);
    case ItemType::Prism:
        return earn(ctx, Currency::Prism, goods.quantity);
    case ItemType::Credits:
        return earn(ctx, Currency::Credits, goods.quantity);
    }
}

void grantPrize(const Context& ctx, const Prize& prize)
{
    for (const Goods& goods : ctx.world.goodsOf(prize))
        grantGoods(ctx, goods);
}

Json holdings(const Context& ctx)
{
    Json tables;
    tables.set("user", userRecord(ctx));
    tables.set("user_unit", unitTable(ctx));
    tables.set("user_unit_collection", collectionTable(ctx));
    tables.set("user_item", itemTable(ctx));
    tables.set("user_goal", goalTable(ctx));
    return tables;
}

} // namespace server
