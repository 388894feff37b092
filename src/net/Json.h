#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string>
#include <string_view>

/// Reads JSON that came from outside; nothing when it is malformed or nested absurdly deep. Safe on any thread.
std::optional<eng::Value> parseJson(std::string_view text);

/// The text as a JSON string, quotes included.
std::string quoteJson(std::string_view text);
