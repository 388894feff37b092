// JSON text to and from the variant value.
#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Nothing when the text is not valid JSON or is nested unreasonably deep.
std::optional<Value> parseJson(std::string_view text);

/// Compact, with the members of an object in key order.
std::string toJson(const Value& value);

} // namespace eng
