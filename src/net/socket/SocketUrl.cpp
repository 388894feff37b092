#include "net/socket/SocketUrl.h"

#include <charconv>

namespace networkex {

SocketUrl SocketUrl::split(std::string_view text)
{
    constexpr auto kNone = std::string_view::npos;
    constexpr std::string_view kAfterScheme = "://";

    SocketUrl url;
    // The query goes first, as it may itself contain slashes or a scheme mark.
    if (const auto mark = text.find('?'); mark != kNone) {
        url.query = text.substr(mark);
        text = text.substr(0, mark);
    }
    if (const auto mark = text.find(kAfterScheme); mark != kNone) {
        url.scheme = text.substr(0, mark);
        text.remove_prefix(mark + kAfterScheme.size());
    }
    if (const auto mark = text.find('/'); mark != kNone) {
        url.path = text.substr(mark);
        text = text.substr(0, mark);
    }
    // The port is still 0 here, so the scheme alone decides. This default stays if no number
    // follows the colon.
    url.port = url.usesTls() ? kTlsPort : kPlainPort;
    const auto colon = text.find(':');
    if (colon != kNone)
        std::from_chars(text.data() + colon + 1, text.data() + text.size(), url.port);
    url.host = text.substr(0, colon);
    return url;
}

} // namespace networkex
