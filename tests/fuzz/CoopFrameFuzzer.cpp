// Another player's broadcast, from its framing through to playing on from the state that it carries.
#include "battle/model/StateChecks.h"
#include "data/coop/BattleMessages.h"
#include "data/coop/MessageArchive.h"
#include "data/coop/RoomMessages.h"
#include "net/coop/MessageFraming.h"
#include "tests/fuzz/Harness.h"
#include "tests/fuzz/SampleBattle.h"

namespace {

template <class Message>
std::string archiveWith(const QuestState& state)
{
    auto message = makeMessage<Message>(1);
    message->questState = state;
    return archiveMessage(message);
}

template <class Message>
void adopt(const NetworkMessage* message, bool (*isSound)(const QuestModel&, const QuestState&))
{
    const auto* carrier = dynamic_cast<const Message*>(message);
    if (!carrier || !isSound(sampleBattle(), carrier->questState))
        return;
    QuestModel model = sampleBattle();
    model.state = carrier->questState;
    playOn(model);
}

} // namespace

std::vector<std::string> seeds()
{
    const QuestModel& model = sampleBattle();
    auto launch = makeMessage<QuestBattleDataMessage>(1);
    launch->questBattleData = model.battleData;
    launch->userUnits = model.units;
    return {archiveWith<QuestStateMessage>(model.nextState), archiveWith<TurnStartMessage>(model.state),
            archiveWith<ContinueMessage>(model.state),       archiveMessage(launch),
            archiveMessage(makeMessage<SyncRoomMessage>(1)), frameMessage(makeMessage<ArrowMessage>(1))};
}

void fuzz(std::string_view bytes)
{
    // Mutations hardly ever get through zlib's checksum, so the bytes are also tried as the archive inside the frame.
    for (const auto& message : {unframeMessage(bytes), readMessage(bytes)}) {
        adopt<QuestStateMessage>(message.get(), canAdoptShot);
        adopt<TurnStartMessage>(message.get(), canAdoptState);
        adopt<ContinueMessage>(message.get(), canAdoptState);
    }
}
