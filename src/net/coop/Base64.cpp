#include "net/coop/Base64.h"

#include <openssl/evp.h>

namespace base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t kGroupBytes = 3;
constexpr std::size_t kGroupDigits = 4;

unsigned char* bytesOf(std::string& text)
{
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string encode(const char* bytes, std::size_t length)
{
    std::string text((length + kGroupBytes - 1) / kGroupBytes * kGroupDigits, '\0');
    EVP_EncodeBlock(bytesOf(text), reinterpret_cast<const unsigned char*>(bytes), static_cast<int>(length));
    return text;
}

std::string decode(std::string_view text)
{
    std::string digits(text.substr(0, text.find_first_not_of(kAlphabet)));
    const std::size_t length = digits.size() * kGroupBytes / kGroupDigits;
    // OpenSSL decodes whole groups only, so the last is filled with zeros that are then cut off.
    digits.resize((digits.size() + kGroupDigits - 1) / kGroupDigits * kGroupDigits, kAlphabet.front());

    std::string bytes(digits.size(), '\0');
    EVP_DecodeBlock(bytesOf(bytes), bytesOf(digits), static_cast<int>(digits.size()));
    bytes.resize(length);
    return bytes;
}

} // namespace base64
