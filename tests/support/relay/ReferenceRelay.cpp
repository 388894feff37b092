/*
 * Runs a relay script under node as a child process and talks to it in lines of text. The first
 * line it prints is its port, and each uid written after that is answered by three numbers.
 * Answers do not name their uid, so each is read before the next question is sent.
 */
#include "tests/support/relay/ReferenceRelay.h"

#include "tests/support/TempDir.h"

#include <openssl/pem.h>

#include <memory>
#include <stdexcept>

namespace {

void writeIdentity(SSL_CTX* tls, const std::string& path)
{
    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(path.c_str(), "w"), BIO_free);
    // The null cipher leaves the key unencrypted, so reading it takes no passphrase. The get0
    // pointers are borrowed and must not be freed here.
    PEM_write_bio_PrivateKey(file.get(), SSL_CTX_get0_privatekey(tls), nullptr, nullptr, 0, nullptr, nullptr);
    PEM_write_bio_X509(file.get(), SSL_CTX_get0_certificate(tls));
}

} // namespace

ReferenceRelay::ReferenceRelay(Poco::Net::Context::Ptr tls, const std::string& pemFile)
{
    // The file is closed when this returns, so it is complete before node is launched.
    writeIdentity(tls->sslContext(), pemFile);
    process_.emplace(Poco::Process::launch("node", {projectRoot() + "tests/net/peer/relay.js", pemFile}, &input_,
                                           &output_, nullptr));

    std::string port;
    if (!std::getline(printed_, port))
        throw std::runtime_error("the reference relay did not start");
    host_ = "127.0.0.1:" + port;
}

server::RelayTraffic ReferenceRelay::traffic(int uid)
{
    const std::string question = std::to_string(uid) + "\n";
    input_.writeBytes(question.data(), static_cast<int>(question.size()));
    server::RelayTraffic counts;
    if (!(printed_ >> counts.connected >> counts.received >> counts.queued))
        throw std::runtime_error("the reference relay has ended");
    counts.released = counts.queued;
    return counts;
}

void ReferenceRelay::stop()
{
    // Lets the destructor follow an explicit stop.
    if (!process_)
        return;
    // The end of its input is the only sign to finish that the process gets, so it has to come
    // before the wait.
    input_.close();
    process_->wait();
    process_.reset();
}
