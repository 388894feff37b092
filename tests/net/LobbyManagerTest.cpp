/*
 * Checks how room answers become a RoomData with a status. Joining needs a host in the answer,
 * while looking up a lobby does not, and the passcode must stay out of the log.
 */
#include "data/coop/LobbyManager.h"

#include "tests/net/NetTest.h"

namespace {

using LobbyAnswers = NetTest;

TEST_F(LobbyAnswers, NeedAHostAndNeverLogThePasscode)
{
    ManagerRequest::Data<RoomData> answer;
    const auto keep = [&](auto room) { answer = room; };
    const auto join = [&](const std::string& body) {
        web.script({{200, body}});
        LobbyManager::getInstance()->postJoinPublic(keep);
        settle();
    };

    testing::internal::CaptureStderr();
    // A host_id of 0 still counts as a host, since what matters is that the field is there. The
    // stage arrives as text and is read as the number 5.
    join(R"({"status":"success","data":{"host_id":0,"stage_id":"5","room":"r","room_type":2,"password":"PASS5"}})");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("PASS5")));
    EXPECT_TRUE(answer.status.ok());
    EXPECT_EQ(std::tie(answer.value.stageId, answer.value.roomId, answer.value.password), std::tuple(5, "r", "PASS5"));
    EXPECT_EQ(answer.value.roomType, RoomType::Public);

    // Without a host the success becomes error 3, and the room falls back to its default values.
    join(R"({"status":"success","data":{"password":null}})");
    EXPECT_EQ(std::tie(answer.status.code, answer.status.message), std::tuple(3, "Invalid room data"));
    EXPECT_EQ(std::tie(answer.value.stageId, answer.value.roomId, answer.value.password),
              std::tuple(1100, "dummy_room_7", "-----"));

    // The refusal's action gets through, and its host_id does not turn it into a room.
    join(R"({"status":"error","data":{"action":"no_open_room","host_id":3}})");
    EXPECT_EQ(answer.status.action, LobbyManager::JOIN_STATUS_NO_OPEN_ROOM);
    EXPECT_EQ(answer.value, RoomData());

    LobbyManager::getInstance()->getLobby("PASS5", keep);
    settle();
    EXPECT_TRUE(answer.status.ok()) << "a look-up needs no host";
}

} // namespace
