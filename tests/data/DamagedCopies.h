// Bad answers for the loaders.
#pragma once

#include "engine/core/Json.h"

#include <vector>

/// Copies of a document in which one value, at any depth, has been removed or replaced by one of another type.
inline std::vector<eng::Value> damagedCopies(const eng::Value& document)
{
    std::vector<eng::Value> copies =
        eng::parseJson(R"([null, true, -1e300, 1e300, "%s%n", [], [[]], {}, {"": null}])")->asList();
    for (const auto& [key, member] : document.asMap()) {
        eng::ValueMap copy = document.asMap();
        for (const eng::Value& damaged : damagedCopies(member)) {
            copy[key] = damaged;
            copies.emplace_back(copy);
        }
        copy.erase(key);
        copies.emplace_back(copy);
    }
    // The rows of a list are read alike, so the first stands for all.
    if (eng::ValueList copy = document.asList(); !copy.empty()) {
        for (const eng::Value& damaged : damagedCopies(copy.front())) {
            copy.front() = damaged;
            copies.emplace_back(copy);
        }
    }
    return copies;
}
