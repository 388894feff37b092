/*
 * Turns co-op messages into bytes and back, keeping their dynamic class. A single serialize
 * template writes the sender and then whatever the fieldsOf overload for that class lists. The
 * registrations tell cereal which classes may stand behind a NetworkMessage pointer, and
 * archiveMessage and readMessage rely on them. Both ends must agree on class names, field lists
 * and field order, since these make up the format.
 */
#include "data/coop/MessageArchive.h"

#include "data/archive/Archive.h"
#include "data/archive/GeometryLayout.h"
#include "data/archive/QuestBattleDataLayout.h"
#include "data/archive/QuestStateLayout.h"
#include "data/archive/RoomDataLayout.h"
#include "data/archive/UserUnitLayout.h"
#include "data/coop/BattleMessages.h"
#include "data/coop/RoomMessages.h"

#include <cereal/types/array.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>

#include <tuple>

namespace {

// The fields that follow the sender, in their order on the wire.
auto fieldsOf(NetworkMessage&)
{
    // Chosen for classes without an overload of their own, through conversion to the base. A new
    // message with fields but no overload would still compile, yet send nothing beyond its sender.
    return std::tie();
}
auto fieldsOf(Chat& message)
{
    return std::tie(message.username, message.chatMessage);
}
auto fieldsOf(ShowArrow& message)
{
    return std::tie(message.show);
}
auto fieldsOf(ArrowMessage& message)
{
    return std::tie(message.delta, message.angle);
}
auto fieldsOf(QuestStateMessage& message)
{
    return std::tie(message.questState);
}
auto fieldsOf(TurnStartMessage& message)
{
    return std::tie(message.questState);
}
auto fieldsOf(ContinueMessage& message)
{
    return std::tie(message.questState);
}
auto fieldsOf(UserUnitMessage& message)
{
    return std::tie(message.first, message.second);
}
auto fieldsOf(SyncRoomMessage& message)
{
    return std::tie(message.room);
}
auto fieldsOf(ReadyMessage& message)
{
    return std::tie(message.ready);
}
auto fieldsOf(QuestBattleDataMessage& message)
{
    return std::tie(message.stageID, message.questBattleData, message.userUnits);
}

} // namespace

// fieldsOf returns references, so the same list serves for writing and for reading into the
// message. The base is not archived through cereal's base_class helper, which is why the relation
// to NetworkMessage has to be registered by hand below.
template <class Archive, std::derived_from<NetworkMessage> Message>
void serialize(Archive& archive, Message& message)
{
    std::apply([&](auto&... fields) { archive(message.senderID, fields...); }, fieldsOf(message));
}

// These sit beside the two functions below, because a static library drops a file that nothing calls into.
#define REGISTER_MESSAGE(Message)                                                                                      \
    CEREAL_REGISTER_TYPE(Message)                                                                                      \
    CEREAL_REGISTER_POLYMORPHIC_RELATION(NetworkMessage, Message)

// cereal stores the class name as written here, so renaming a message changes the format.
// CheckRoomMessage is absent because it stays on the client that made it.
REGISTER_MESSAGE(Chat)
REGISTER_MESSAGE(ShowArrow)
REGISTER_MESSAGE(ArrowMessage)
REGISTER_MESSAGE(ShowSuperPower)
REGISTER_MESSAGE(QuestStateMessage)
REGISTER_MESSAGE(Fired)
REGISTER_MESSAGE(ReceivedMessage)
REGISTER_MESSAGE(TurnStartMessage)
REGISTER_MESSAGE(PokeMessage)
REGISTER_MESSAGE(ContinueMessage)
REGISTER_MESSAGE(JoinedMessage)
REGISTER_MESSAGE(LeaveMessage)
REGISTER_MESSAGE(UserUnitMessage)
REGISTER_MESSAGE(SyncRoomMessage)
REGISTER_MESSAGE(ReadyMessage)
REGISTER_MESSAGE(StartMessage)
REGISTER_MESSAGE(QuestBattleDataMessage)

std::string archiveMessage(const std::shared_ptr<NetworkMessage>& message)
{
    return writeArchive(message);
}

std::shared_ptr<NetworkMessage> readMessage(std::string_view bytes)
{
    std::shared_ptr<NetworkMessage> message;
    // A null pointer is a valid archive too, so a successful read does not yet prove that there is
    // a message.
    if (!readArchive(bytes, message) || !message)
        return nullptr;
    // An archive can also hold a bare base object, which is no message.
    const NetworkMessage& read = *message;
    return typeid(read) != typeid(NetworkMessage) ? message : nullptr;
}
