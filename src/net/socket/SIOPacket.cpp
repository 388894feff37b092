/*
 * Converts socket.io packets and the handshake's answer between text and fields. Parsing cuts
 * colon-ended fields off the front and takes the remainder as data, so colons inside the data
 * survive.
 */
#include "net/socket/SIOPacket.h"

#include <algorithm>
#include <charconv>

namespace networkex {
namespace {

/// Cuts the text up to the next colon off the front.
std::string_view takeField(std::string_view& text)
{
    const std::string_view field = text.substr(0, text.find(':'));
    // The last field has no colon after it, and removing more than is left would be undefined.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

int takeNumber(std::string_view& text, int fallback)
{
    const std::string_view field = takeField(text);
    // Leaves the fallback unchanged when the field does not start with a number.
    std::from_chars(field.data(), field.data() + field.size(), fallback);
    return fallback;
}

} // namespace

SIOPacket SIOPacket::parse(std::string_view text)
{
    SIOPacket packet;
    packet.type = static_cast<Type>(takeNumber(text, static_cast<int>(Type::NoOperation)));
    takeField(text);
    if (const std::string_view endpoint = takeField(text); !endpoint.empty())
        packet.endpoint = endpoint;
    packet.data = text;
    return packet;
}

SIOPacket SIOPacket::event(const std::string& endpoint, const std::string& name, const std::string& args)
{
    return {Type::Event, endpoint, R"({"name":")" + name + R"(","args":)" + args + "}"};
}

std::string SIOPacket::text() const
{
    // A heartbeat becomes 2:: and leaving /chat becomes 0::/chat, since the id stays empty and the
    // default endpoint is not written.
    const std::string head =
        std::to_string(static_cast<int>(type)) + "::" + (endpoint == kDefaultEndpoint ? "" : endpoint);
    return data.empty() ? head : head + ":" + data;
}

std::string SIOPacket::eventName() const
{
    // From {"name":"hi","args":[1]} the first colon is passed, the cut at the comma leaves "hi" in
    // quotes, and these are then erased. Without args the brace ends the name.
    std::string_view rest = data;
    takeField(rest);
    std::string name(rest.substr(0, rest.find_first_of(",}")));
    std::erase(name, '"');
    return name;
}

SIOSession SIOSession::parse(std::string_view text)
{
    SIOSession session;
    session.id = takeField(text);
    session.heartbeatSeconds = takeNumber(text, 0);
    session.timeoutSeconds = takeNumber(text, 0);
    return session;
}

} // namespace networkex
