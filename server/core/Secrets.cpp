/*
 * Makes random codes, hex digests and password hashes with OpenSSL, and compares secret texts. The
 * three digest functions share digestHex(), which differs only by the algorithm passed in. Failing
 * OpenSSL calls throw through check(), so no half-made result is returned.
 */
#include "server/core/Secrets.h"

#include <Poco/DigestEngine.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace server {
namespace {

// Passwords are long random texts made by the device, so a modest work factor is enough.
constexpr int kPasswordRounds = 2048;
constexpr int kPasswordHashBytes = 32;

// OpenSSL reports success as 1; its failures can be 0 or negative, so testing for zero alone would
// miss some.
void check(int result)
{
    if (result != 1)
        throw std::runtime_error("a cryptographic operation failed");
}

std::string digestHex(const EVP_MD* algorithm, std::string_view bytes)
{
    // EVP_Digest writes as many bytes as the algorithm yields, so the buffer takes its size from
    // there: 16 for MD5, which become 32 hex digits.
    Poco::DigestEngine::Digest digest(static_cast<std::size_t>(EVP_MD_get_size(algorithm)));
    check(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr));
    return Poco::DigestEngine::digestToHex(digest);
}

} // namespace

std::string randomCode(std::size_t length)
{
    // 32 symbols, so a byte maps onto them evenly; 0, 1, I and O are left out as too easy to mistype.
    constexpr std::string_view alphabet = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
    std::string code(length, '\0');
    check(RAND_bytes(reinterpret_cast<unsigned char*>(code.data()), static_cast<int>(length)));
    // The cast keeps the index from going negative where char is signed. Byte 225 gives 225 % 32 =
    // 1, the symbol '3'.
    for (char& symbol : code)
        symbol = alphabet[static_cast<unsigned char>(symbol) % alphabet.size()];
    return code;
}

std::string md5Hex(std::string_view bytes)
{
    return digestHex(EVP_md5(), bytes);
}

std::string sha1Hex(std::string_view bytes)
{
    return digestHex(EVP_sha1(), bytes);
}

std::string sha256Hex(std::string_view bytes)
{
    return digestHex(EVP_sha256(), bytes);
}

std::string hashPassword(std::string_view password, std::string_view salt)
{
    Poco::DigestEngine::Digest hash(kPasswordHashBytes);
    check(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                            kPasswordRounds, EVP_sha256(), kPasswordHashBytes, hash.data()));
    return Poco::DigestEngine::digestToHex(hash);
}

bool sameSecret(std::string_view a, std::string_view b)
{
    // The sizes must match first, because CRYPTO_memcmp reads a.size() bytes from both texts.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace server
