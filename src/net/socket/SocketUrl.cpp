#include "net/socket/SocketUrl.h"

#include <charconv>

namespace networkex {

SocketUrl SocketUrl::split(std::string_view text)
{
    constexpr auto NONE = std::string_view::npos;
    constexpr std::string_view AFTER_SCHEME = "://";

    SocketUrl url;
    if (const auto mark = text.find('?'); mark != NONE) {
        url.query = text.substr(mark);
        text = text.substr(0, mark);
    }
    if (const auto mark = text.find(AFTER_SCHEME); mark != NONE) {
        url.scheme = text.substr(0, mark);
        text.remove_prefix(mark + AFTER_SCHEME.size());
    }
    if (const auto mark = text.find('/'); mark != NONE) {
        url.path = text.substr(mark);
        text = text.substr(0, mark);
    }
    url.port = url.usesTls() ? TLS_PORT : PLAIN_PORT;
    const auto colon = text.find(':');
    if (colon != NONE)
        std::from_chars(text.data() + colon + 1, text.data() + text.size(), url.port);
    url.host = text.substr(0, colon);
    return url;
}

} // namespace networkex
