// Requests about the account, the player and the game's data.

#include "net/NetworkRequest.h"

#include "data/user/UserManager.h"
#include "frame/Util.h"
#include "net/requests/ApiCall.h"
#include "platform/Settings.h"

#include <utility>

namespace {

constexpr int kLastSquadOrder = 5;

std::string signatureOf(const std::string& uuid, const std::string& password)
{
    return UserManager::createSignature(uuid, password, platform::Settings::current().accountKey);
}

} // namespace

void NetworkRequest::loginSync(Callback callback, bool immediate)
{
    const auto user = userManager().getUserData();
    ApiCall::access("access/login", user.uuid, user.uupw)
        .text("signature", signatureOf(user.uuid, user.uupw))
        .send(std::move(callback), immediate);
}

void NetworkRequest::createAccount(const std::string& uuid, const std::string& password, const std::string& name,
                                   int unitId, Callback callback)
{
    ApiCall::access("access/register", uuid, password)
        .text("name", name)
        .number("unit_id", unitId)
        .text("signature", signatureOf(uuid, password))
        .send(std::move(callback));
}

void NetworkRequest::getUser(Callback callback, bool immediate)
{
    ApiCall::get("mydata/user").send(std::move(callback), immediate);
}

void NetworkRequest::getDailyLoginInfo(Callback callback, bool immediate)
{
    ApiCall::get("mydata/daily_login_info").send(std::move(callback), immediate);
}

void NetworkRequest::postSquadOrderInUse(int squadOrder, Callback callback, bool immediate)
{
    if (squadOrder < 0 || squadOrder > kLastSquadOrder) {
        Util::log("Caution, invalid squad Order: in post SquadOrderInUse call.", false);
        return;
    }
    ApiCall::post("mydata/deck")
        .number("deckOrder", squadOrder)
        .reportFailure("Cannot post a new squad order in use.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::postUserRate(bool rateLater, Callback callback)
{
    ApiCall::post("mydata/user_rate").flag("rate_later", rateLater).send(std::move(callback));
}

void NetworkRequest::postForcedTutorialStepCompletion(int step, Callback callback, bool immediate)
{
    ApiCall::post("mydata/forced_tutorial")
        .number("step", step)
        .reportFailure("Cannot post forced tutorial step.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::postTriggeredTutorialStepCompletion(int tutorialId, Callback callback, bool immediate)
{
    ApiCall::post("mydata/triggered_tutorial")
        .number("tutorial_id", tutorialId)
        .reportFailure("Cannot post triggered tutorial id.")
        .send(std::move(callback), immediate);
}

void NetworkRequest::getVersion(Callback callback, bool immediate)
{
    ApiCall::get("data/version").reportFailure("cannot get version").send(std::move(callback), immediate);
}

void NetworkRequest::getMaster(int version, Callback callback, bool immediate)
{
    ApiCall::get("data/master")
        .number("version", version)
        .cached()
        .reportFailure("failed to load master")
        .send(std::move(callback), immediate);
}

void NetworkRequest::getUserMaster(Callback callback, bool immediate)
{
    ApiCall::get("data/user_master").reportFailure("failed to load user master").send(std::move(callback), immediate);
}

void NetworkRequest::getServerTime(Callback callback, bool immediate)
{
    ApiCall::get("data/server_time").reportFailure("cannot get server time").send(std::move(callback), immediate);
}

void NetworkRequest::getMaintenance(Callback callback)
{
    ApiCall::get("maintenance/active").send(std::move(callback));
}

void NetworkRequest::getNews(Callback callback)
{
    ApiCall::get("news/articles").send(std::move(callback));
}

void NetworkRequest::postTrackingQuestStage(int stageId, const std::string& questMode, const std::string& roomType,
                                            int battleId, const std::string& winOrLose, int totalTurns, int continues,
                                            const std::string& userUnitIds, Callback callback)
{
    ApiCall::post("tracking/quest_stage")
        .number("stage_id", stageId)
        .text("quest_mode", questMode)
        .text("room_type", roomType)
        .number("battle_id", battleId)
        .text("win_or_lose", winOrLose)
        .number("total_turns", totalTurns)
        .number("continues", continues)
        .text("user_unit_ids", userUnitIds)
        .send(std::move(callback));
}
