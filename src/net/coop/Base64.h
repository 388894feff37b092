#pragma once

// Standard base64 with padding, on one line.

#include <cstddef>
#include <string>
#include <string_view>

namespace base64 {

std::string encode(const char* bytes, std::size_t length);

/// Stops at the first "=", or at the first character outside the alphabet.
std::string decode(std::string_view text);

} // namespace base64
