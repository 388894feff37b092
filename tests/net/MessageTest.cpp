/*
 * Pins the byte format of the co-op messages, which both players' games have to share. A message
 * is archived to bytes, then framed as compressed Base64 with the archive's length behind a dollar
 * sign; reading undoes both steps and gives null for damaged input. Expected bytes are spelled out
 * by hand, so a change to the format cannot pass by altering writer and reader together.
 */
#include "data/coop/BattleMessages.h"
#include "data/coop/MessageArchive.h"
#include "data/coop/RoomMessages.h"
#include "net/coop/Base64.h"
#include "net/coop/MessageFraming.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace std::string_literals;

namespace {

// Sender 7 as four bytes, lowest first; it precedes a message's own fields. The s suffix keeps the
// zero bytes, at which a plain literal would end.
const std::string kSender = "\7\0\0\0"s;

// Builds the archive around the fields: a byte 1 for little-endian, the class number, the name's
// length in eight bytes, the name, the object number, then the payload. For Fired that is 1 + 4 +
// 8 + 5 + 4 and 4 for the sender, 26 bytes.
std::string wrapped(const std::string& name, const std::string& payload)
{
    // This is 0x80000001, lowest byte first: number 1, with the top bit saying that it appears
    // here for the first time. Classes and objects are counted separately, so both start at 1.
    const std::string firstOfItsKind = "\1\0\0\x80"s;
    return "\1" + firstOfItsKind + static_cast<char>(name.size()) + std::string(7, '\0') + name + firstOfItsKind +
           payload;
}

template <class Message>
std::shared_ptr<Message> afterTravel(const std::shared_ptr<Message>& message)
{
    // Gives null both for a frame that cannot be read and for a message that comes back as another
    // type.
    return std::dynamic_pointer_cast<Message>(unframeMessage(frameMessage(message)));
}

template <class Message>
void expectBytes(const std::string& name, const std::string& fields, std::function<void(Message&)> fill = {})
{
    SCOPED_TRACE(name);
    const auto message = makeMessage<Message>(7);
    if (fill)
        fill(*message);
    EXPECT_EQ(archiveMessage(message), wrapped(name, kSender + fields));
    const auto received = afterTravel(message);
    ASSERT_TRUE(received);
    // Archiving the received message again compares all fields that travel, without needing a
    // comparison for each type.
    EXPECT_EQ(archiveMessage(received), archiveMessage(message));
}

TEST(CoopMessages, PlainOnesHaveTheirExactBytes)
{
    expectBytes<ShowSuperPower>("ShowSuperPower", "");
    expectBytes<Fired>("Fired", "");
    expectBytes<ReceivedMessage>("ReceivedMessage", "");
    expectBytes<PokeMessage>("PokeMessage", "");
    expectBytes<LeaveMessage>("LeaveMessage", "");
    expectBytes<StartMessage>("StartMessage", "");
    // The join status is set but the expected fields are empty: it is local and is not sent.
    expectBytes<JoinedMessage>("JoinedMessage", "", [](auto& joined) { joined.joinStatus = "stays here"; });
    expectBytes<ShowArrow>("ShowArrow", "\1", [](auto& arrow) { arrow.show = true; });
    expectBytes<ReadyMessage>("ReadyMessage", "\1", [](auto& ready) { ready.ready = true; });
    // The floats 1 and -2 are 0x3f800000 and 0xc0000000, and the integer 359 is 0x167, all with
    // the lowest byte first.
    expectBytes<ArrowMessage>("ArrowMessage", "\0\0\x80\x3f\0\0\0\xc0\x67\1\0\0"s, [](auto& arrow) {
        arrow.delta = {1, -2};
        arrow.angle = 359;
    });
    // The two texts are fixed blocks of 16 and 512 bytes, filled with zeros and sent without a
    // length.
    expectBytes<Chat>("Chat", "A" + std::string(15, '\0') + "B" + std::string(511, '\0'), [](auto& chat) {
        chat.username[0] = 'A';
        chat.chatMessage[0] = 'B';
    });
}

template <class Message>
void expectStateTravels()
{
    const auto message = makeMessage<Message>(7);
    message->questState.partyUnits.resize(2);
    EXPECT_EQ(afterTravel(message)->questState.partyUnits.size(), 2u);
}

TEST(CoopMessages, RecordsTravelWhole)
{
    const UserUnit first{.userUnitId = 1, .owner = {.name = "Ada"}};
    const UserUnit second{.userUnitId = 2, .owner = {}};

    const auto units = makeMessage<UserUnitMessage>(7);
    units->first = first;
    units->second = second;
    EXPECT_EQ(afterTravel(units)->first, first);
    EXPECT_EQ(afterTravel(units)->second, second);

    const auto launch = makeMessage<QuestBattleDataMessage>(7);
    launch->stageID = 1100;
    // Two empty lists are two eight-byte counts of zero. This has to be checked before the units
    // are filled in.
    EXPECT_TRUE(archiveMessage(launch).ends_with(std::string(16, '\0'))) << "no waves, then no units";
    launch->userUnits = {first, second};
    EXPECT_EQ(afterTravel(launch)->stageID, 1100);
    EXPECT_EQ(afterTravel(launch)->userUnits, launch->userUnits);

    expectStateTravels<QuestStateMessage>();
    expectStateTravels<TurnStartMessage>();
    expectStateTravels<ContinueMessage>();
}

TEST(CoopMessages, ABigEndianWriterIsUnderstood)
{
    // The leading 0 says that numbers have their highest byte first, whatever machine reads them.
    const auto message = readMessage("\0\x80\0\0\1\0\0\0\0\0\0\0\5Fired\x80\0\0\1\0\0\0\7"s);
    ASSERT_TRUE(std::dynamic_pointer_cast<Fired>(message));
    EXPECT_EQ(message->senderID, 7);
}

TEST(CoopMessages, DamagedArchivesAreDropped)
{
    // As a length this is the largest signed 64-bit number. The reader has to refuse it instead of
    // trying to reserve that much or letting an exception out.
    const std::string hugeCount = "\xff\xff\xff\xff\xff\xff\xff\x7f";
    // The ShowArrow entry ends before its flag. The last two entries name a valid class, but then
    // give a null object and an object number that was never introduced.
    const std::string damaged[] = {
        "",
        "\1\0\0\0\0"s,                        // A null pointer.
        "\1\0\0\0\x40\1\0\0\x80"s + kSender,  // The bare base class.
        "\1\2\0\0\0"s,                        // A class that was never introduced.
        "\1\1\0\0\x80"s + hugeCount,          // The name's length.
        wrapped("CheckRoomMessage", kSender), // It does not travel.
        wrapped("ShowArrow", kSender),
        wrapped("SyncRoomMessage", kSender + kSender + hugeCount),
        "\1\1\0\0\x80\5\0\0\0\0\0\0\0Fired\0\0\0\0"s,
        "\1\1\0\0\x80\5\0\0\0\0\0\0\0Fired\2\0\0\0"s,
    };
    for (const std::string& bytes : damaged)
        EXPECT_FALSE(readMessage(bytes)) << testing::PrintToString(bytes);
}

TEST(MessageFraming, IsCompressedBase64WithTheArchivesLength)
{
    // Made with Python's zlib and base64.
    const std::string frame = "eNpjZGRgaGBlgAC3zKLUFJAAO5ADACMwAvo=";
    EXPECT_EQ(frameMessage(makeMessage<Fired>(7)), frame + "$26");

    // The length must be plain decimal digits and match exactly. 18446744073709551642 is 2^64 +
    // 26, which would pass as 26 if the overflow went unnoticed.
    for (const char* tail : {"", "$", "$0", "$25", "$27", "$-26", "$+26", "$ 26", "$26 ", "$0x1a", "$16777217",
                             "$18446744073709551642", "$26$"})
        EXPECT_FALSE(unframeMessage(frame + tail)) << tail;
    // Twelve characters are valid Base64 for nine bytes, so here it is the unpacking that has to
    // notice the missing rest.
    EXPECT_FALSE(unframeMessage(frame.substr(0, 12) + "$26"));
    EXPECT_FALSE(unframeMessage("$26"));
}

TEST(MessageFraming, Base64StopsAtPaddingOrJunk)
{
    for (const auto& [bytes, text] : {std::pair("", ""), {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}}) {
        EXPECT_EQ(base64::encode(bytes, std::strlen(bytes)), text);
        EXPECT_EQ(base64::decode(text), bytes);
    }
    EXPECT_EQ(base64::decode("Zg==Zm8="), "f");
    EXPECT_EQ(base64::decode("Zm9v Zm9v"), "foo");
    // A single left-over character holds six bits, too few for a byte, and is dropped.
    EXPECT_EQ(base64::decode("Zm9vZ"), "foo");
}

} // namespace
