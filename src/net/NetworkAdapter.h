#pragma once

#include "net/ApiTypes.h"

#include <string>

class NetworkClient;

/// The one entrance for web API calls. Most code goes through NetworkRequest, which knows the paths and parameters.
class NetworkAdapter {
public:
    static NetworkAdapter& instance();

    /// Calls `path` (below the API root) with "GET" or "POST". One of the callbacks runs, on the main thread; for an
    /// `immediate` call it runs before this returns, unless the answer came from the cache or needed a new login.
    void request(const std::string& path, const std::string& method, const RequestParams& params,
                 SuccessCallback success, ErrorCallback error, bool useCache, bool immediate);

    /// Forgets the cached answer of a call.
    void clearCache(const std::string& path, const std::string& method, const RequestParams& params);

    /// Puts another client, not owned, in place of the HTTP one until it is called with null. For tests.
    void setClient(NetworkClient* client) { client_ = client; }

private:
    NetworkClient& client() const;

    NetworkClient* client_ = nullptr;
};
