#pragma once

#include "net/ApiTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FileCache;

/// Base of the web API client: owns the answer cache and fills it with the answers that ask to be kept.
class NetworkClient {
public:
    /// When set, the web API, the co-op server and the asset server are the staging ones.
    static inline bool shouldConnectStaging = false;

    /// The name under which the answer of a URL is cached: 32 hexadecimal digits.
    static std::string cacheKey(const std::string& url);

    virtual void request(const std::string& path, const std::string& method, const RequestParams& params,
                         SuccessCallback success, ErrorCallback error, bool useCache, bool immediate);
    virtual void clearCache(const std::string& path, const std::string& method, const RequestParams& params);

protected:
    /// Hears a successful answer together with its raw bytes, and whether and where to cache them.
    using AnswerCallback =
        std::function<void(Success*, const std::vector<char>& body, bool store, const std::string& key)>;

    NetworkClient();
    ~NetworkClient();

    virtual void initialize();
    virtual void doRequest(const std::string& path, const std::string& method, const RequestParams& params,
                           AnswerCallback success, ErrorCallback error, bool useCache, bool immediate) = 0;
    virtual void doClearCache(const std::string& path, const std::string& method, const RequestParams& params) = 0;

    FileCache& cache() { return *cache_; }

private:
    std::unique_ptr<FileCache> cache_;
};
