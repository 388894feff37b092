#pragma once

#include <array>
#include <concepts>
#include <memory>

/// Base of all that co-op players tell each other: see RoomMessages.h and BattleMessages.h. Observers tell messages
/// apart by their dynamic type.
struct NetworkMessage {
    virtual ~NetworkMessage() = default;

    /// The user id of the player whose client made the message.
    int senderID = 0;
};

template <std::derived_from<NetworkMessage> Message>
std::shared_ptr<Message> makeMessage(int senderID)
{
    auto message = std::make_shared<Message>();
    message->senderID = senderID;
    return message;
}

/// Null when the message is of another class.
template <std::derived_from<NetworkMessage> Message>
const Message* messageAs(const std::shared_ptr<NetworkMessage>& message)
{
    return dynamic_cast<const Message*>(message.get());
}

/// "I have it": the battle data in a room, the end of a shot's motion in a battle.
struct ReceivedMessage : NetworkMessage {};

/// Made by the connection when the server reports a departure; the sender is the player who left.
struct LeaveMessage : NetworkMessage {};

/// Part of the protocol, though no client sends or handles it.
struct Chat : NetworkMessage {
    std::array<char, 16> username{};
    std::array<char, 512> chatMessage{};
};
