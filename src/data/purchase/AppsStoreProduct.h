#pragma once

#include <string>

/// Only packages that are `Listed` appear in the package lists; the products behind offers have another status.
enum class ProductStatus { None = 0, Listed = 1 };

/// The badge on a package; any other value shows none.
enum class ProductTagType { None = 0, Popular = 2, Best = 3, OneTime = 999 };

/// Something sold for real money through the platform's store.
struct AppsStoreProduct {
    int id = -1;
    std::string productId; ///< The store's name for it.
    std::string description;
    std::string img;
    int point = 0;          ///< Prism granted.
    int pointFirstTime = 0; ///< Prism granted by the first purchase.
    ProductTagType tagType = ProductTagType::None;
    int store = 0;
    ProductStatus status = ProductStatus::None;
    std::string releaseDate;

    // Empty until the store has answered.
    std::string name;
    std::string price;
    std::string priceUnit;
    std::string priceUnitCode;
};
