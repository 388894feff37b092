#pragma once

#include "net/NetworkClient.h"

#include <string>

namespace networkex {
struct HttpResponse;
} // namespace networkex

/// The web API client. It builds URLs, serves cached answers, opens the envelope of live ones, and deals itself with
/// a broken request (400), an expired session (401) and maintenance (503).
class HttpClient final : public NetworkClient {
public:
    /// The first use also sets the transport up: cookies, compression and the trusted authorities.
    static HttpClient& instance();

    static std::string getFullUrl(const std::string& path, const std::string& method, const RequestParams& params);
    /// Percent-encodes every byte but letters, digits and "-._~".
    static std::string urlencode(const std::string& text);
    /// Two upper-case hexadecimal digits.
    static std::string char2hex(char byte);

    /// Opens a new session with the identity in the player's profile.
    void login(ServerCallback callback, bool immediate);

private:
    struct Call;

    HttpClient();

    void init();
    void doRequest(const std::string& path, const std::string& method, const RequestParams& params,
                   AnswerCallback success, ErrorCallback error, bool useCache, bool immediate) override;
    void doClearCache(const std::string& path, const std::string& method, const RequestParams& params) override;

    void start(Call call);
    void serveFromCache(Call call);
    void send(Call call);
    void onResponse(const Call& call, const networkex::HttpResponse& response);
    void onAnswer(const Call& call, const std::vector<char>& body);
    void logInAndRepeat(Call call);
};
