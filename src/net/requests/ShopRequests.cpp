// Requests about summons, the shop and store purchases.

#include "net/NetworkRequest.h"

#include "net/requests/ApiCall.h"

#include <utility>

void NetworkRequest::postSummon(int summonItemId, Callback callback)
{
    ApiCall::post("shop/summon").number("gacha_item_id", summonItemId).send(std::move(callback));
}

void NetworkRequest::postStaminaRecover(Callback callback)
{
    ApiCall::post("shop/stamina_recover").send(std::move(callback));
}

void NetworkRequest::postExpandInventory(Callback callback)
{
    ApiCall::post("shop/expand_inventory").send(std::move(callback));
}

void NetworkRequest::postLimitedTimePurchase(int saleItemId, Callback callback)
{
    ApiCall::post("shop/limited_time_purchase").number("sale_item_id", saleItemId).send(std::move(callback));
}

void NetworkRequest::postLimitedTimeViewed(int saleItemId, Callback callback)
{
    ApiCall::post("shop/limited_time_viewed").number("sale_item_id", saleItemId).send(std::move(callback));
}

void NetworkRequest::postSaleItemPurchase(int saleItemId, Callback callback)
{
    ApiCall::post("shop/sale_item_purchase").number("sale_item_id", saleItemId).send(std::move(callback));
}

void NetworkRequest::postStartLimitedTimePurchaseRealMoney(int saleItemId, Callback callback)
{
    ApiCall::post("shop/start_limited_time_purchase_real_money")
        .number("sale_item_id", saleItemId)
        .send(std::move(callback));
}

void NetworkRequest::postEndLimitedTimePurchaseRealMoney(int saleItemId, const std::string& orderStatus,
                                                         Callback callback)
{
    ApiCall::post("shop/end_limited_time_purchase_real_money")
        .number("sale_item_id", saleItemId)
        .text("real_money_order_status", orderStatus)
        .send(std::move(callback));
}

void NetworkRequest::postStartSaleItemPurchaseRealMoney(int saleItemId, Callback callback)
{
    ApiCall::post("shop/start_sale_item_real_money_purchase")
        .number("sale_item_id", saleItemId)
        .send(std::move(callback));
}

void NetworkRequest::postEndSaleItemPurchaseRealMoney(int saleItemId, const std::string& orderStatus, Callback callback)
{
    ApiCall::post("shop/end_sale_item_real_money_purchase")
        .number("sale_item_id", saleItemId)
        .text("real_money_order_status", orderStatus)
        .send(std::move(callback));
}

void NetworkRequest::postPurchaseFulfillGoogle(const std::string& packageName, const std::string& productId,
                                               const std::string& purchaseData, const std::string& signature,
                                               const std::string& transactionId, Callback callback, bool immediate)
{
    ApiCall::post("purchase/fulfill")
        .text("store", "google")
        .text("package_name", packageName)
        .text("product_id", productId)
        .text("json_data", purchaseData)
        .text("signature", signature)
        .text("transaction_id", transactionId)
        .send(std::move(callback), immediate);
}

void NetworkRequest::postPurchaseFulfillApple(const std::string& productId, const std::string& receipt,
                                              const std::string& transactionId, Callback callback, bool immediate)
{
    ApiCall::post("purchase/fulfill")
        .text("store", "apple")
        .text("product_id", productId)
        .text("receipt", receipt)
        .text("transaction_id", transactionId)
        .send(std::move(callback), immediate);
}
