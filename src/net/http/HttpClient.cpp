#include "net/http/HttpClient.h"

#include "engine/core/Files.h"
#include "engine/core/MainThread.h"
#include "net/http/CURLRaii.h"
#include "net/http/CookieStore.h"

#include <utility>

namespace networkex {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kTotalTimeoutSeconds = 60;

CURLRaii::Sink appendTo(std::vector<char>& bytes)
{
    return [&bytes](std::string_view piece) {
        bytes.insert(bytes.end(), piece.begin(), piece.end());
        return true;
    };
}

void setMethod(CURLRaii& transfer, const HttpRequest& request)
{
    using Type = HttpRequest::Type;
    if (request.type == Type::Post || request.type == Type::Put) {
        transfer.setOption(CURLOPT_POSTFIELDS, request.body.c_str());
        transfer.setOption(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    } else {
        transfer.setOption(CURLOPT_FOLLOWLOCATION, 1L);
        // A redirect must not lead around the verification of the server.
        transfer.setOption(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    if (request.type == Type::Put || request.type == Type::Delete)
        transfer.setOption(CURLOPT_CUSTOMREQUEST, request.type == Type::Put ? "PUT" : "DELETE");
}

} // namespace

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

HttpClient* HttpClient::getInstance()
{
    static auto* instance = new HttpClient;
    return instance;
}

void HttpClient::enableCookies(const char* path)
{
    cookies_ = std::make_unique<CookieStore>(path ? path : eng::Files::writablePath() + "cookieFile.txt");
}

void HttpClient::send(HttpRequest request, bool immediate)
{
    if (immediate)
        return doRequestCallback(exchange(std::move(request)));

    lazyInitThreadSemphore();
    const std::lock_guard lock(requestsMutex_);
    requests_.push_back({std::move(request)});
    wakeWorker_.notify_one();
}

void HttpClient::lazyInitThreadSemphore()
{
    std::call_once(workerStarted_, [this] {
        CURLRaii::initLibrary();
        eng::Workers::onShutDown([this] {
            const std::lock_guard lock(requestsMutex_);
            wakeWorker_.notify_one();
        });
        eng::Workers::startService([this] { networkThread(); });
    });
}

// A request's callback may hold nodes, so the worker only ever moves it along: it is dropped on the main thread.
void HttpClient::networkThread()
{
    while (std::optional<Waiting> next = takeRequest()) {
        HttpResponse response = exchange(std::move(next->request));
        {
            const std::lock_guard lock(responsesMutex_);
            responses_.push_back(std::move(response));
        }
        eng::MainThread::post([this] { dispatchResponseCallbacks(); });
    }
}

std::optional<HttpClient::Waiting> HttpClient::takeRequest()
{
    std::unique_lock lock(requestsMutex_);
    wakeWorker_.wait(lock, [this] { return eng::Workers::stopping() || !requests_.empty(); });
    if (eng::Workers::stopping())
        return std::nullopt;
    Waiting next = std::move(requests_.front());
    requests_.pop_front();
    return next;
}

HttpResponse HttpClient::exchange(HttpRequest request)
{
    HttpResponse response;
    response.request = std::move(request);
    if (response.request.type == HttpRequest::Type::Unknown) {
        response.errorText = "The request has no type";
        return response;
    }

    CURLRaii transfer(response.request.url, caBundlePath_);
    transfer.setOption(CURLOPT_TIMEOUT, kTotalTimeoutSeconds);
    transfer.setOption(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    transfer.setHeaders(response.request.headers);
    transfer.setBodySink(appendTo(response.body));
    transfer.setHeaderSink(appendTo(response.headers));
    if (cookies_)
        cookies_->attach(transfer);
    if (compression_)
        transfer.setOption(CURLOPT_ACCEPT_ENCODING, "gzip");
    setMethod(transfer, response.request);

    if (transfer.perform())
        response.code = transfer.responseCode();
    response.succeeded = response.code >= 200 && response.code <= 299;
    response.errorText = transfer.errorText();
    if (cookies_)
        cookies_->save();
    return response;
}

void HttpClient::dispatchResponseCallbacks()
{
    std::unique_lock lock(responsesMutex_);
    const HttpResponse response = std::move(responses_.front());
    responses_.pop_front();
    lock.unlock();
    doRequestCallback(response);
}

void HttpClient::doRequestCallback(const HttpResponse& response)
{
    if (response.request.callback)
        response.request.callback(*this, response);
}

} // namespace networkex
