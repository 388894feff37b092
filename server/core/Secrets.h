// Secure random texts, digests and password hashes. All digests are lower-case hexadecimal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// Unguessable capitals and digits, for tokens, keys, invite ids and passcodes.
std::string randomCode(std::size_t length);

std::string md5Hex(std::string_view bytes);
std::string sha1Hex(std::string_view bytes);
std::string sha256Hex(std::string_view bytes);
std::string hashPassword(std::string_view password, std::string_view salt);

/// Compares in a time that does not tell how much was right.
bool sameSecret(std::string_view a, std::string_view b);

} // namespace server
