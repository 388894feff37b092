/*
 * Sorts HTTP requests by method and path prefix and hands them to the API, the static files or the
 * relay. createRequestHandler picks one of the serve methods and wraps it in a handler object. API
 * and file requests become an ApiRequest, pass through Interference, which may change or withhold
 * the answer, and leave through send. Relay requests skip both steps, since the relay is given the
 * request and response themselves.
 */
#include "server/http/Site.h"

#include "server/api/Api.h"
#include "server/coop/Relay.h"
#include "server/http/Interference.h"
#include "server/http/StaticFiles.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPServerRequestImpl.h>
#include <Poco/Net/StreamSocket.h>
#include <Poco/URI.h>

#include <istream>

namespace server {
namespace {

using Poco::Net::HTTPRequest;
using Poco::Net::HTTPServerRequest;
using Poco::Net::HTTPServerResponse;

constexpr std::string_view kApiRoot = "/web/api/";
constexpr std::string_view kStaticRoot = "/web/static/";
constexpr const char* kCookieName = "tolvane_session";
constexpr std::size_t kMaxBodyBytes = 64 * 1024;
/// An oversized body is read on up to here, so that its sender gets to see the refusal.
constexpr std::streamsize kMaxSkippedBytes = 4 * 1024 * 1024;

// Lets a plain function or a bound method serve as the handler object that Poco asks for. Poco
// deletes the object once the request is done.
class FunctionHandler : public Poco::Net::HTTPRequestHandler {
public:
    using Function = std::function<void(HTTPServerRequest&, HTTPServerResponse&)>;

    explicit FunctionHandler(Function function) : function_(std::move(function)) {}
    void handleRequest(HTTPServerRequest& request, HTTPServerResponse& response) override
    {
        function_(request, response);
    }

private:
    Function function_;
};

/// The request's path below `root` and its query, both still encoded.
ApiRequest splitUri(const HTTPRequest& request, std::string_view root)
{
    // The URI must start with root, which createRequestHandler has checked. With the API root,
    // "/web/api/unit/sell?a=1" gives the path "unit/sell" and the form "a=1".
    const std::string rest = request.getURI().substr(root.size());
    const std::size_t mark = rest.find('?');
    return {.path = rest.substr(0, mark), .form = mark == std::string::npos ? "" : rest.substr(mark + 1)};
}

std::string sessionCookie(const HTTPRequest& request)
{
    Poco::Net::NameValueCollection cookies;
    request.getCookies(cookies);
    return cookies.has(kCookieName) ? cookies.get(kCookieName) : std::string();
}

/// Empty, which names no file, when an escape is broken.
std::string unescape(const std::string& path)
{
    std::string plain;
    try {
        Poco::URI::decode(path, plain);
    } catch (const Poco::SyntaxException&) {
        // Decoding may have written the part before the broken escape already, and that part must
        // not pass for a file name.
        plain.clear();
    }
    return plain;
}

/// Nothing when the body is too long.
std::optional<std::string> readBody(HTTPServerRequest& request)
{
    // Without a length or chunked encoding the request announces no body, so the stream is left
    // alone.
    if (!request.hasContentLength() && !request.getChunkedTransferEncoding())
        return "";
    // One byte more than allowed, to tell a full body from one that is too long: 65536 bytes pass,
    // while a count of 65537 means refusal.
    std::string body(kMaxBodyBytes + 1, '\0');
    request.stream().read(body.data(), std::ssize(body));
    // The read may end early, so the string is cut to the bytes that arrived. The comparison with
    // the announced length relies on this.
    body.resize(static_cast<std::size_t>(request.stream().gcount()));
    if (body.size() > kMaxBodyBytes) {
        request.stream().ignore(kMaxSkippedBytes);
        return std::nullopt;
    }
    // Half a form may still be a valid one, with other values.
    if (request.hasContentLength() && request.getContentLength64() != std::ssize(body))
        throw Poco::IOException("the request was cut short");
    return body;
}

void send(HTTPServerRequest& request, HTTPServerResponse& response, const std::optional<ApiAnswer>& answer,
          const char* contentType)
{
    if (!answer) {
        // An answer that is to be dropped takes the connection with it: the socket is taken from
        // the server and closed without a response, which looks like a network failure to the
        // client.
        dynamic_cast<Poco::Net::HTTPServerRequestImpl&>(request).detachSocket().close();
        return;
    }
    // The cookie is sent only with an answer that carries a session, so other answers leave the
    // client's cookie as it is.
    if (!answer->session.empty()) {
        Poco::Net::HTTPCookie cookie(kCookieName, answer->session);
        cookie.setPath("/");
        // The client returns the cookie over HTTPS only, and scripts in a page cannot read it.
        cookie.setSecure(true);
        cookie.setHttpOnly(true);
        response.addCookie(cookie);
    }
    response.setStatusAndReason(static_cast<HTTPServerResponse::HTTPStatus>(answer->status));
    response.setContentType(contentType);
    response.sendBuffer(answer->body.data(), answer->body.size());
}

void serveNotFound(HTTPServerRequest& request, HTTPServerResponse& response)
{
    // A body that came with the request has not been read here, so the connection is not used for
    // another request.
    response.setKeepAlive(false);
    send(request, response, ApiAnswer{HttpStatus::NotFound}, "text/plain");
}

} // namespace

// The parts are kept as references and must outlive the site and its handlers.
Site::Site(Api& api, StaticFiles& staticFiles, Relay& relay, Interference& interference, bool isStaging)
    : api_(api), staticFiles_(staticFiles), relay_(relay), interference_(interference), isStaging_(isStaging)
{
}

Poco::Net::HTTPRequestHandler* Site::createRequestHandler(const Request& request)
{
    const bool isGet = request.getMethod() == HTTPRequest::HTTP_GET;
    const bool isPost = request.getMethod() == HTTPRequest::HTTP_POST;
    // Both methods are let through here, and serveApi tells them apart. Other methods, such as
    // PUT, fall through to serveNotFound even under a known prefix.
    if ((isGet || isPost) && request.getURI().starts_with(kApiRoot))
        return new FunctionHandler(std::bind_front(&Site::serveApi, this));
    if (isGet && request.getURI().starts_with(kStaticRoot))
        return new FunctionHandler(std::bind_front(&Site::serveStaticFile, this));
    if (isGet && request.getURI().starts_with(Relay::kPathPrefix))
        return new FunctionHandler(std::bind_front(&Site::serveRelay, this));
    return new FunctionHandler(serveNotFound);
}

void Site::serveApi(Request& request, Response& response)
{
    const std::optional<std::string> body = readBody(request);
    if (!body) {
        // Part of an oversized body may still be unread, and its rest must not be taken for the
        // next request. This refusal does not go through Interference.
        response.setKeepAlive(false);
        return send(request, response, ApiAnswer::refusal(Refusal("The request is too long.")), "application/json");
    }

    ApiRequest call = splitUri(request, kApiRoot);
    call.session = sessionCookie(request);
    call.viaStaging = isStaging_;
    if (request.getMethod() == HTTPRequest::HTTP_POST) {
        call.method = Method::Post;
        // For a POST the body replaces the query as the form, so parameters in its URI are
        // ignored. For a GET the query stays.
        call.form = *body;
    }
    // The API runs only if Interference calls the function. The call is complete by then, with
    // session, method and form, and is captured by reference because pass returns before it goes
    // out of scope.
    send(request, response, interference_.pass(call, [&] { return api_.answer(call); }), "application/json");
}

void Site::serveStaticFile(Request& request, Response& response)
{
    ApiRequest call = splitUri(request, kStaticRoot);
    call.viaStaging = isStaging_;
    const auto fetch = [&]() -> ApiAnswer {
        // Only the file lookup gets the decoded path. Interference works with the encoded one, so
        // its paths must be given in that form.
        std::optional<std::string> content = staticFiles_.read(unescape(call.path));
        // Braces evaluate from left to right, so the status is chosen before the content is moved
        // out.
        return {content ? HttpStatus::Ok : HttpStatus::NotFound, std::move(content).value_or("")};
    };
    send(request, response, interference_.pass(call, fetch), "application/octet-stream");
}

void Site::serveRelay(Request& request, Response& response)
{
    // The player is looked up from the cookie here, so the relay does not have to deal with
    // sessions.
    relay_.serve(request, response, api_.playerOfSession(sessionCookie(request)));
}

} // namespace server
