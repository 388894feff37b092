#pragma once

// Localised texts with their placeholders filled in.

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

/// A placeholder such as "%count%", and the text or whole number that takes its place.
struct Placeholder {
    Placeholder(std::string placeholder, std::string text) : name(std::move(placeholder)), value(std::move(text)) {}
    Placeholder(std::string placeholder, std::integral auto number)
        : name(std::move(placeholder)), value(std::to_string(number))
    {
    }

    std::string name;
    std::string value;
};

/// The text of `key` with "%br%" turned into a line break and then each placeholder replaced:
///
///     localized("sell_confirm", {{"%count%", units.size()}, {"%name%", unit.name}})
std::string localized(std::string_view key, std::initializer_list<Placeholder> placeholders = {});
