// What the socket.io server sends: its handshake and its packets, through to the message in an event.
#include "data/coop/BattleMessages.h"
#include "engine/core/Json.h"
#include "net/coop/MessageFraming.h"
#include "net/socket/SIOPacket.h"
#include "tests/fuzz/Harness.h"

using networkex::SIOPacket;

std::vector<std::string> seeds()
{
    // A valid frame inside the broadcast seed lets mutations start from an event whose message can
    // be unpacked.
    const std::string frame = frameMessage(makeMessage<PokeMessage>(1));
    return {"sid:25:60:websocket", "1::/mf", "2::", R"(5::/mf:{"name":"multiplayer:leave","args":[7]})",
            R"(5::/mf:{"name":"multiplayer:broadcast","args":[")" + frame + "\"]}"};
}

void fuzz(std::string_view bytes)
{
    networkex::SIOSession::parse(bytes);
    const SIOPacket packet = SIOPacket::parse(bytes);
    packet.eventName();
    // The text of one packet is parsed as a packet in its own right, which covers nested input.
    SIOPacket::parse(packet.text());
    // Text that is not JSON becomes an empty value, and each argument found is read both as a
    // number and as a string, whatever its type.
    const eng::Value event = eng::parseJson(packet.data).value_or(eng::Value());
    for (const eng::Value& argument : event["args"].asList()) {
        argument.asInt();
        unframeMessage(argument.asString());
    }
}
