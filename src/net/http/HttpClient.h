#pragma once

#include "engine/core/Workers.h"
#include "net/http/HttpResponse.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace networkex {

class CookieStore;

/// The HTTP transport: one worker thread serves queued requests in their order of arrival. Set it up before the first
/// request.
class HttpClient {
public:
    static HttpClient* getInstance();

    /// A null path means "cookieFile.txt" in the writable folder.
    void enableCookies(const char* path);
    void setCompression(bool on) { compression_ = on; }
    void enableSSLCaInfo(std::string path) { caBundlePath_ = std::move(path); }

    /// The request's callback runs later on the main thread or, when `immediate`, on this thread before this returns.
    void send(HttpRequest request, bool immediate);

private:
    struct Waiting {
        HttpRequest request;
        eng::Workers::Busy busy{};
    };

    HttpClient();
    ~HttpClient();

    void lazyInitThreadSemphore();
    void networkThread();
    std::optional<Waiting> takeRequest();
    HttpResponse exchange(HttpRequest request);
    void dispatchResponseCallbacks();
    void doRequestCallback(const HttpResponse& response);

    std::unique_ptr<CookieStore> cookies_;
    std::string caBundlePath_;
    bool compression_ = false;

    std::once_flag workerStarted_;
    std::mutex requestsMutex_;
    std::condition_variable wakeWorker_;
    std::deque<Waiting> requests_;

    std::mutex responsesMutex_;
    std::deque<HttpResponse> responses_;
};

} // namespace networkex
