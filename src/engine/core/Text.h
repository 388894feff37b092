// Small helpers for UTF-8 text, and the device's language.
#pragma once

#include <string>
#include <string_view>

namespace eng {

/// Formats as `printf` does.
std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

/// Each byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);
std::size_t characterCount(std::string_view text);
/// The longest start of the text that has at most `maxBytes` bytes and ends on a whole character.
std::string cutToBytes(std::string_view text, std::size_t maxBytes);

/// A two-letter code such as "en" or "ja": the locale's, unless it has been set.
std::string deviceLanguage();
void setDeviceLanguage(std::string code);

} // namespace eng
