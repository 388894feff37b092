/*
 * Checks the price text worked out from a store's price and two quantities, including prices that
 * are not plain numbers.
 */
#include "shop/ShopUtil.h"

#include <gtest/gtest.h>

TEST(ShopUtil, WritesPricesInTheStoresCurrency)
{
    const struct {
        const char* storePrice;
        int base;
        int shown;
        const char* expected;
    } cases[] = {
        {"4.99", 5, 5, "$4.99"},    {"4.99", 5, 10, "$9.98"},    {"1,200", 7, 7, "$1200.00"}, {"2.05", 0, 2, "$4.10"},
        {"4.99998", 1, 1, "$5.00"}, {"0.999", 1, 1, "$1.00"},    {"", 5, 5, "$0.00"},         {"free", 5, 5, "$0.00"},
        {"inf", 5, 5, "$0.00"},     {"3.50 net", 1, 1, "$3.50"},
    };
    // The price scales by shown / base: 4.99 * 10 / 5 gives $9.98. A base of 0 counts as 1, so
    // 2.05 * 2 gives $4.10.
    for (const auto& [storePrice, base, shown, expected] : cases) {
        AppsStoreProduct product;
        product.id = 1;
        product.price = storePrice;
        product.priceUnit = "$";
        EXPECT_EQ(ShopUtil::getDisplayPrice(base, shown, product), expected) << storePrice;
    }
    // A default product leaves just the shown number.
    EXPECT_EQ(ShopUtil::getDisplayPrice(12, 25, AppsStoreProduct{}), "25");
}
