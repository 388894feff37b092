/*
 * Runs web API calls from URL to callback. Both doRequest and login enter through start, which
 * either lets a worker read a cached answer or hands the call to send; onResponse then sorts the
 * result by HTTP status. A 401 leads back once through login to start. The Call travels by value
 * or is owned by the pending callback, so its parameters and callbacks outlive the caller and are
 * still there for a repeat. Writing to the cache is left to the success callback that
 * NetworkClient::request wraps around the caller's.
 */
#include "net/HttpClient.h"

#include "data/tracking/TrackingManager.h"
#include "data/user/UserManager.h"
#include "engine/core/MainThread.h"
#include "engine/core/Workers.h"
#include "frame/NativeBridge.h"
#include "frame/Util.h"
#include "net/AnswerJson.h"
#include "net/FileCache.h"
#include "net/Hosts.h"
#include "net/Interruptions.h"
#include "net/http/CaBundle.h"
#include "net/http/HttpClient.h"
#include "net/requests/ApiCall.h"

#include <ctime>
#include <memory>
#include <utility>
#include <variant>

namespace {

constexpr const char* kUserAgent = "User-Agent:Mozilla/5.0 (iPhone; CPU iPhone OS 7_0 like Mac OS X; en-us) "
                                   "AppleWebKit/537.51.1 (KHTML, like Gecko) Version/7.0 Mobile/11A465 Safari/9537.53";
constexpr const char* kLoginPath = "access/login";

enum HttpStatus : long { Ok = 200, BadRequest = 400, Unauthorized = 401, Unavailable = 503 };

using Outcome = std::variant<Success, Error>;

// A 200 alone does not mean success: the body must also parse and hold a text "status". The text
// "success" yields "data" as a Success, any other text yields a refusal built from "data", and a
// numeric status is an invalid format.
Outcome openEnvelope(const std::vector<char>& body)
{
    const auto envelope = parseAnswer({body.data(), body.size()});
    if (!envelope || !(*envelope)["status"].isString())
        return Error::invalidFormat();
    if ((*envelope)["status"].asString() != "success")
        return Error::refusal((*envelope)["data"]);
    return Success{(*envelope)["data"]};
}

// Serves both the GET query and the POST body. The pairs a = "1" and b = "x y" become a=1&b=x%20y.
std::string encodeParams(const RequestParams& params)
{
    std::string text;
    for (const auto& [key, value] : params)
        text += (text.empty() ? "" : "&") + HttpClient::urlencode(key) + "=" + HttpClient::urlencode(value);
    return text;
}

} // namespace

/// A call with all that is needed to answer it or to make it again.
struct HttpClient::Call {
    std::string path;
    std::string method;
    RequestParams params;
    AnswerCallback success;
    ErrorCallback error;
    bool useCache = false;
    bool immediate = false;
    /// Off for the login that follows a 401 and for the repeat after it, so that the chain ends.
    bool mayLogIn = true;
    std::string url{};
    std::clock_t started = 0;
};

HttpClient::HttpClient()
{
    init();
}

HttpClient& HttpClient::instance()
{
    // Never deleted, so the workers and transport callbacks that hold `this` stay valid even while
    // the program exits.
    static auto* client = new HttpClient;
    return *client;
}

void HttpClient::init()
{
    auto* transport = networkex::HttpClient::getInstance();
    // Creates the cache, which must exist before the first request because cache() dereferences it
    // unchecked.
    initialize();
    transport->enableCookies(nullptr);
    transport->setCompression(true);
    Util::log("------- writable path: " + networkex::profileRoot(), false);
    Util::log("------- certificate path: " + networkex::caBundlePath(), false);
    transport->enableSSLCaInfo(networkex::caBundlePath());
}

std::string HttpClient::getFullUrl(const std::string& path, const std::string& method, const RequestParams& params)
{
    const std::string url = "https://" + Hosts::api() + "/web/api/" + path;
    // A GET with n = 7 ends in ?n=7. Other methods keep their parameters out of the URL, and so
    // out of the cache key made from it.
    return method == "GET" && !params.empty() ? url + "?" + encodeParams(params) : url;
}

std::string HttpClient::urlencode(const std::string& text)
{
    std::string encoded;
    // Goes byte by byte, so a character of several UTF-8 bytes gives several escapes: the bytes C3
    // A9 become %C3%A9.
    for (const char c : text) {
        const bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (alphanumeric || c == '-' || c == '.' || c == '_' || c == '~')
            encoded += c;
        else
            encoded += '%' + char2hex(c);
    }
    return encoded;
}

std::string HttpClient::char2hex(char byte)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    // A plain char may be negative above 127 and would index before the table. '/' is 47, so 47 /
    // 16 = 2 and 47 % 16 = 15 give "2F".
    const auto value = static_cast<unsigned char>(byte);
    return {kDigits[value / 16], kDigits[value % 16]};
}

void HttpClient::login(ServerCallback callback, bool immediate)
{
    const UserData user = userManager().getUserData();
    // Goes straight to start instead of through request, so the answer is never cached. The
    // callback is called with one pointer set and the other null.
    start({.path = kLoginPath,
           .method = "POST",
           .params = ApiCall::access(kLoginPath, user.uuid, user.uupw).params(),
           .success = [callback](Success* success, auto&&...) { callback(success, nullptr); },
           .error = [callback](Error* error) { callback(nullptr, error); },
           .immediate = immediate,
           .mayLogIn = false});
}

void HttpClient::doRequest(const std::string& path, const std::string& method, const RequestParams& params,
                           AnswerCallback success, ErrorCallback error, bool useCache, bool immediate)
{
    // Filled by position: the first seven fields of Call must keep this order, and mayLogIn stays
    // at its default of true.
    start({path, method, params, std::move(success), std::move(error), useCache, immediate});
}

void HttpClient::doClearCache(const std::string& path, const std::string& method, const RequestParams& params)
{
    Util::log("--------- do_clear_cache is called", false);
    const std::string key = cacheKey(getFullUrl(path, method, params));
    if (!cache().has(key))
        return;
    Util::log("----- removing cache_key: " + key, false);
    cache().remove(key);
}

void HttpClient::start(Call call)
{
    call.url = getFullUrl(call.path, call.method, call.params);
    if (call.useCache) {
        const std::string key = cacheKey(call.url);
        Util::log("-------- get cache_key: " + key, false);
        if (cache().has(key))
            return serveFromCache(std::move(call));
    }
    send(std::move(call));
}

void HttpClient::serveFromCache(Call call)
{
    // The callbacks may hold nodes, so the reader passes them on without copying or dropping them.
    eng::Workers::start([this, shared = std::make_shared<Call>(std::move(call))]() mutable {
        const std::string key = cacheKey(shared->url);
        FileCache::Bytes body = cache().get(key);
        NativeBridge::detachCurrentThread();

        Outcome outcome = openEnvelope(body);
        // Only an unreadable entry is dropped. This call still fails, but the next one for the
        // same URL goes to the server.
        if (const auto* error = std::get_if<Error>(&outcome); error && error->code == Error::kInvalidFormat)
            cache().remove(key);

        // The outcome moves along to the main thread because the callbacks get pointers into it.
        // The false passed to success keeps an answer that came from the cache from being stored
        // again.
        eng::MainThread::post(
            [call = std::move(shared), body = std::move(body), outcome = std::move(outcome)]() mutable {
                if (auto* error = std::get_if<Error>(&outcome))
                    call->error(error);
                else
                    call->success(&std::get<Success>(outcome), body, false, "");
            });
    });
}

void HttpClient::send(Call call)
{
    using Type = networkex::HttpRequest::Type;
    networkex::HttpRequest request;
    request.type = call.method == "GET" ? Type::Get : Type::Post;
    request.url = call.url;
    request.headers = {kUserAgent};
    if (request.type == Type::Post)
        request.body = encodeParams(call.params);

    // Read before the call is moved into the callback below.
    const bool immediate = call.immediate;
    call.started = std::clock();
    request.callback = [this, call = std::move(call)](auto&, const auto& response) { onResponse(call, response); };
    networkex::HttpClient::getInstance()->send(std::move(request), immediate);
}

void HttpClient::onResponse(const Call& call, const networkex::HttpResponse& response)
{
    if (response.code == Ok)
        return onAnswer(call, response.body);
    // Once the dialog is open, neither callback runs. Without a screen to hold it, the 400 is
    // reported like any other error.
    if (response.code == BadRequest && showConnectionError())
        return;
    if (response.code == Unauthorized && call.mayLogIn)
        return logInAndRepeat(call);
    // The maintenance screen does not stand in for the error callback, which still runs below.
    if (response.code == Unavailable)
        showMaintenance();

    Error error = Error::httpStatus(response.code);
    call.error(&error);
}

void HttpClient::onAnswer(const Call& call, const std::vector<char>& body)
{
    Outcome outcome = openEnvelope(body);
    if (auto* error = std::get_if<Error>(&outcome))
        return call.error(error);
    TrackingManager::getInstance()->trackTime(TrackingManager::CATEGORY_SERVER_REQUEST, call.path, call.started);
    call.success(&std::get<Success>(outcome), body, call.useCache, call.useCache ? cacheKey(call.url) : "");
}

void HttpClient::logInAndRepeat(Call call)
{
    // The login inherits the immediate flag, while the repeat goes out as a non-immediate call. If
    // the login fails, its error goes to the original caller.
    const bool immediate = std::exchange(call.immediate, false);
    call.mayLogIn = false;
    login([this, call = std::move(call)](Success*, Error* error) { error ? call.error(error) : start(call); },
          immediate);
}
