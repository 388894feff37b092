/*
 * Issues the certificates for the server's TLS. The constructor loads a key and a self-signed
 * certificate from a file, or makes them when the file does not exist, and keeps both as PEM text
 * in pem_. For a host, contextFor drafts a fresh identity, signs it with the key parsed from pem_
 * and puts it into a Poco context. Both kinds of certificate go through draft and then sign, in
 * that order, since the signature must cover the finished content.
 */
#include "server/http/Authority.h"

#include "server/core/Calendar.h"
#include "server/core/Files.h"
#include "server/core/Secrets.h"

#include <Poco/Net/IPAddress.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace server {
namespace {

// Years are counted as 365 days, so the 10950 days here end about a week short of thirty calendar
// years.
constexpr long kAuthorityDays = 30 * 365;
constexpr long kHostDays = 5 * 365;
// ASN.1 integers are signed. With 127 bits the sign bit stays clear, and the serial is positive
// and fits into 16 bytes.
constexpr int kSerialBits = 127;

// Turns an OpenSSL free function into a deleter type without state, so the pointers below stay as
// small as raw ones. A unique_ptr does not call its deleter on null.
template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};
using Buffer = std::unique_ptr<BIO, Releaser<BIO_free>>;
using Key = std::unique_ptr<EVP_PKEY, Releaser<EVP_PKEY_free>>;
using Certificate = std::unique_ptr<X509, Releaser<X509_free>>;
using Extension = std::unique_ptr<X509_EXTENSION, Releaser<X509_EXTENSION_free>>;
using Number = std::unique_ptr<BIGNUM, Releaser<BN_free>>;

// Either pointer may be null after fromPem, so a caller that reads outside data has to test both.
struct Identity {
    Key key;
    Certificate certificate;
};

// OpenSSL reports failure through return values. This turns them into an exception, and the owning
// pointers clean up on the way out.
void check(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("cannot issue the server's certificate");
}

/// A new key, with a certificate that still lacks its extensions and signature.
Identity draft(const std::string& name, long days)
{
    Identity identity{Key(EVP_EC_gen("P-256")), Certificate(X509_new())};
    X509* certificate = identity.certificate.get();
    const Number serial(BN_new());
    check(identity.key && certificate && serial);
    check(BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY));
    check(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)));
    check(X509_set_version(certificate, X509_VERSION_3));
    // A day early, for a player whose clock is behind.
    check(X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay));
    // Both dates are counted from now, so with the early start a certificate spans one day more
    // than the days given.
    check(X509_gmtime_adj(X509_getm_notAfter(certificate), days * kSecondsPerDay));
    check(X509_set_pubkey(certificate, identity.key.get()));
    check(X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                                     reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0));
    return identity;
}

void sign(const Identity& subject, const Identity& issuer,
          std::initializer_list<std::pair<int, std::string>> extensions)
{
    X509* certificate = subject.certificate.get();
    check(X509_set_issuer_name(certificate, X509_get_subject_name(issuer.certificate.get())));
    X509V3_CTX context{};
    // The extensions are made with both certificates at hand: "hash" is worked out from the
    // subject's public key and "keyid" is copied from the issuer's key identifier. The subject's
    // key must therefore be set already.
    X509V3_set_ctx(&context, issuer.certificate.get(), certificate, nullptr, nullptr, 0);
    for (const auto& [id, value] : extensions) {
        const Extension extension(X509V3_EXT_conf_nid(nullptr, &context, id, value.c_str()));
        check(extension && X509_add_ext(certificate, extension.get(), -1));
    }
    // Comes last, because a change after signing would make the signature invalid. X509_sign
    // returns the signature's length, or 0 on failure.
    check(X509_sign(certificate, issuer.key.get(), EVP_sha256()) > 0);
}

/// PEM text of the certificate, after that of the key when one is given.
std::string toPem(X509* certificate, EVP_PKEY* key = nullptr)
{
    const Buffer buffer(BIO_new(BIO_s_mem()));
    // The key goes in before the certificate, the order in which fromPem reads them. Its reader
    // only moves forward and skips blocks of another kind, so the reverse order would lose the
    // certificate.
    check(!key || PEM_write_bio_PrivateKey(buffer.get(), key, nullptr, nullptr, 0, nullptr, nullptr));
    check(PEM_write_bio_X509(buffer.get(), certificate));
    char* text = nullptr;
    const long length = BIO_get_mem_data(buffer.get(), &text);
    // The text belongs to the buffer and has no terminating null, so it is copied by length before
    // the buffer is freed.
    return {text, static_cast<std::size_t>(length)};
}

Identity fromPem(const std::string& pem)
{
    // The buffer reads the string's own bytes without copying them, so pem must outlive it.
    const Buffer buffer(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())));
    return {Key(PEM_read_bio_PrivateKey(buffer.get(), nullptr, nullptr, nullptr)),
            Certificate(PEM_read_bio_X509(buffer.get(), nullptr, nullptr, nullptr))};
}

std::string newAuthority()
{
    const Identity authority = draft("Tolvane world " + randomCode(8), kAuthorityDays);
    // Subject and issuer are the same, which makes the certificate self-signed. A pathlen of 0
    // lets it sign server certificates but no further authorities.
    sign(authority, authority,
         {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
          {NID_key_usage, "critical,keyCertSign"},
          {NID_subject_key_identifier, "hash"}});
    return toPem(authority.certificate.get(), authority.key.get());
}

std::string alternativeNames(const std::string& host)
{
    // Some TLS clients compare even a numeric host with the DNS names only.
    Poco::Net::IPAddress address;
    return "DNS:" + host + (Poco::Net::IPAddress::tryParse(host, address) ? ",IP:" + host : "");
}

} // namespace

Authority::Authority(const std::filesystem::path& file)
{
    if (!std::filesystem::exists(file))
        writePrivateFile(file, newAuthority());
    pem_ = readFile(file);
    // A file that cannot be parsed is reported and left as it is. A new authority in its place
    // would not be known to clients that trust the old one.
    if (const Identity authority = fromPem(pem_); !authority.key || !authority.certificate)
        throw std::runtime_error(file.string() + " is damaged; remove it to make a new certificate authority");
}

std::string Authority::certificate() const
{
    // No key is passed on, so the text holds the certificate alone. The parsed identity lives
    // until the end of this statement.
    return toPem(fromPem(pem_).certificate.get());
}

Poco::Net::Context::Ptr Authority::contextFor(const std::string& host) const
{
    const Identity identity = draft("Tolvane server", kHostDays);
    sign(identity, fromPem(pem_),
         {{NID_basic_constraints, "critical,CA:FALSE"},
          {NID_key_usage, "critical,digitalSignature"},
          {NID_ext_key_usage, "serverAuth"},
          {NID_authority_key_identifier, "keyid"},
          {NID_subject_alt_name, alternativeNames(host)}});

    using Poco::Net::Context;
    Context::Ptr tls = new Context(Context::TLS_SERVER_USE, "", Context::VERIFY_NONE);
    tls->requireMinimumProtocol(Context::PROTO_TLSV1_2);
    // The TLS context takes its own references to certificate and key, so identity may be freed on
    // return.
    check(SSL_CTX_use_certificate(tls->sslContext(), identity.certificate.get()) == 1);
    check(SSL_CTX_use_PrivateKey(tls->sslContext(), identity.key.get()) == 1);
    // The game opens a new session for every exchange, so tickets would be made for nothing.
    check(SSL_CTX_set_num_tickets(tls->sslContext(), 0) == 1);
    return tls;
}

} // namespace server
