#include "net/coop/Base64.h"

#include <openssl/evp.h>

namespace base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t GROUP_BYTES = 3;
constexpr std::size_t GROUP_DIGITS = 4;

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string encode(const char* bytes, std::size_t length)
{
    std::string text((length + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_DIGITS, '\0');
    EVP_EncodeBlock(bytesOf(text), reinterpret_cast<const unsigned char*>(bytes), static_cast<int>(length));
    return text;
}

std::string decode(std::string_view text)
{
    std::string digits(text.substr(0, text.find_first_not_of(ALPHABET)));
    const std::size_t length = digits.size() * GROUP_BYTES / GROUP_DIGITS;
    // OpenSSL decodes whole groups only, so the last is filled with zeros that are then cut off.
    digits.resize((digits.size() + GROUP_DIGITS - 1) / GROUP_DIGITS * GROUP_DIGITS, ALPHABET.front());

    std::string bytes(digits.size(), '\0');
    EVP_DecodeBlock(bytesOf(bytes), bytesOf(digits), static_cast<int>(digits.size()));
    bytes.resize(length);
    return bytes;
}

} // namespace base64
