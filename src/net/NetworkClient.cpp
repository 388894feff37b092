/*
 * Wraps the caller's success callback so that an answer is stored after it was delivered, and
 * leaves the sending to doRequest. initialize must come before any request, since the cache is
 * null until then.
 */
#include "net/NetworkClient.h"

#include "net/FileCache.h"

#include <Poco/HMACEngine.h>
#include <Poco/MD5Engine.h>

#include <utility>

// Defined here, where FileCache is complete: the header only declares it, and unique_ptr needs the
// full type to delete it.
NetworkClient::NetworkClient() = default;
NetworkClient::~NetworkClient() = default;

std::string NetworkClient::cacheKey(const std::string& url)
{
    // The URL serves as the HMAC key and no message is added, so equal URLs share one entry.
    Poco::HMACEngine<Poco::MD5Engine> hmac(url);
    return Poco::DigestEngine::digestToHex(hmac.digest());
}

void NetworkClient::initialize()
{
    cache_ = std::make_unique<FileCache>();
    cache_->initialize();
}

void NetworkClient::request(const std::string& path, const std::string& method, const RequestParams& params,
                            SuccessCallback success, ErrorCallback error, bool useCache, bool immediate)
{
    auto answerThenStore = [this, success = std::move(success)](Success* answer, const std::vector<char>& body,
                                                                bool store, const std::string& key) {
        // The entry is written after this returns, so a callback that clears it will find it
        // filled again.
        success(answer);
        if (store)
            cache_->add(key, body);
    };
    doRequest(path, method, params, std::move(answerThenStore), std::move(error), useCache, immediate);
}

void NetworkClient::clearCache(const std::string& path, const std::string& method, const RequestParams& params)
{
    doClearCache(path, method, params);
}
