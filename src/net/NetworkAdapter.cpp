/*
 * Forwards each call to the client that setClient put in place, or else to the HTTP one.
 */
#include "net/NetworkAdapter.h"

#include "net/HttpClient.h"

#include <utility>

NetworkAdapter& NetworkAdapter::instance()
{
    static NetworkAdapter adapter;
    return adapter;
}

void NetworkAdapter::request(const std::string& path, const std::string& method, const RequestParams& params,
                             SuccessCallback success, ErrorCallback error, bool useCache, bool immediate)
{
    client().request(path, method, params, std::move(success), std::move(error), useCache, immediate);
}

void NetworkAdapter::clearCache(const std::string& path, const std::string& method, const RequestParams& params)
{
    client().clearCache(path, method, params);
}

NetworkClient& NetworkAdapter::client() const
{
    // Chosen anew for each call, so a replacement takes effect at once, and the HTTP client is not
    // built before it is needed.
    return client_ ? *client_ : HttpClient::instance();
}
