#pragma once

#include "engine/core/Value.h"

#include <optional>
#include <string_view>

/// Reads the body of a web API answer; nothing when it is malformed or nested absurdly deep. Safe on any thread.
std::optional<eng::Value> parseAnswer(std::string_view text);
