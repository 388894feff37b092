#pragma once

#include <Poco/Net/Context.h>

#include <filesystem>
#include <string>

namespace server {

/// The server's own certificate authority: the only one that its clients trust.
class Authority {
public:
    /// Reads the key and certificate from the file, making both on the first start.
    explicit Authority(const std::filesystem::path& file);

    /// The public half, as PEM text.
    std::string certificate() const;
    /// TLS with a new key and a certificate for the host name or address. Neither is stored.
    Poco::Net::Context::Ptr contextFor(const std::string& host) const;

private:
    std::string pem_;
};

} // namespace server
