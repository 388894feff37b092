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
    HttpClient::instance().request(path, method, params, std::move(success), std::move(error), useCache, immediate);
}

void NetworkAdapter::clearCache(const std::string& path, const std::string& method, const RequestParams& params)
{
    HttpClient::instance().clearCache(path, method, params);
}
