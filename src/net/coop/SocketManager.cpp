#include "net/coop/SocketManager.h"

#include "data/coop/RoomMessages.h"
#include "data/user/UserManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "net/coop/MessageFraming.h"
#include "net/coop/SocketIOClient.h"
#include "net/socket/SIOClient.h"

#include <algorithm>
#include <utility>

using networkex::SIOClient;

namespace {

constexpr const char* kJoin = "multiplayer:join";
constexpr const char* kCheckRoom = "multiplayer:checkroom";
constexpr const char* kLeave = "multiplayer:leave";
constexpr const char* kBroadcast = "multiplayer:broadcast";
constexpr const char* kReconnect = "multiplayer::reconnect";

constexpr float kReconnectStepSeconds = 20;

std::string argsOf(eng::Value argument)
{
    return eng::toJson(eng::ValueList{std::move(argument)});
}

/// Null when the event has none.
eng::Value firstArgument(const std::string& event)
{
    const eng::Value parsed = eng::parseJson(event).value_or(eng::Value());
    const eng::ValueList& args = parsed["args"].asList();
    return args.empty() ? eng::Value() : args.front();
}

/// A reconnect belongs to the scene that lost the connection, and is dropped with it.
void afterPauseOnScene(std::function<void()> step)
{
    if (eng::Scene* scene = eng::director().getRunningScene())
        scene->after(kReconnectStepSeconds, std::move(step));
}

} // namespace

SocketManager::SocketManager()
{
    createClient();
}

SocketManager* SocketManager::getInstance()
{
    static auto* instance = new SocketManager;
    return instance;
}

void SocketManager::connect()
{
    if (client_)
        return;
    eng::log("create connection with socket ");
    createClient();
}

void SocketManager::createClient()
{
    uid_ = userManager().getUserData().uid;
    client_ = SocketIOClient::create(*this, uid_);
}

void SocketManager::disconnect()
{
    connected_ = false;
    handshakeSucceeded_ = false;
    if (const auto client = std::exchange(client_, nullptr))
        client->disconnect();
}

void SocketManager::reconnect()
{
    // A room that was entered meanwhile has made its own connection.
    if (client_)
        return;
    eng::log("Connection lost, attempting reconnect");
    createClient();
    afterPauseOnScene([this, weak = std::weak_ptr(client_)] {
        if (const auto client = weak.lock(); client && client->isConnected())
            emit(kReconnect, "[]");
    });
}

void SocketManager::sendJoin(const std::string& room)
{
    eng::log("Sending join");
    emit(kJoin, argsOf(room));
}

void SocketManager::sendCheckRoom(const std::string& room)
{
    emit(kCheckRoom, argsOf(room));
}

void SocketManager::sendLeave()
{
    eng::log("Sending leave");
    emit(kLeave, argsOf(uid_));
}

void SocketManager::sendMessage(const std::shared_ptr<NetworkMessage>& message)
{
    emit(kBroadcast, argsOf(frameMessage(message)));
}

void SocketManager::emit(const std::string& eventName, const std::string& args)
{
    if (client_)
        client_->emit(eventName, args);
    else
        onError(nullptr, "");
}

void SocketManager::addObserver(SocketObserver* observer)
{
    observers_.push_back({observer, ++registrations_});
}

void SocketManager::removeObserver(SocketObserver* observer)
{
    if (const auto found = std::ranges::find(observers_, observer, &Registration::observer); found != observers_.end())
        observers_.erase(found);
}

void SocketManager::notify(const std::shared_ptr<NetworkMessage>& message)
{
    forEachObserver([&](SocketObserver& observer) { observer.onNotify(message); });
}

void SocketManager::forEachObserver(const std::function<void(SocketObserver&)>& visit)
{
    for (const auto atStart = observers_; const Registration& registration : atStart)
        if (std::ranges::find(observers_, registration) != observers_.end())
            visit(*registration.observer);
}

void SocketManager::onConnect(SIOClient*)
{
    eng::log("Connection successful");
    connected_ = true;
    forEachObserver(&SocketObserver::onConnect);
}

void SocketManager::onClose(SIOClient*)
{
    eng::log("Connection lost, attempting on_close");
    connected_ = false;
    client_ = nullptr;
    if (!std::exchange(handshakeSucceeded_, false))
        return eng::log("Handshake isn't complete yet. Just make it done.");
    afterPauseOnScene([this] { reconnect(); });
    forEachObserver(&SocketObserver::onClose);
}

void SocketManager::onError(SIOClient*, const std::string&)
{
    eng::log("Connection lost, attempting disconnect");
    disconnect();
    forEachObserver(&SocketObserver::onError);
}

void SocketManager::fireEventToScript(SIOClient*, const std::string& eventName, const std::string& data)
{
    const eng::Value argument = firstArgument(data);
    if (eventName == kBroadcast) {
        if (const auto message = unframeMessage(argument.asString()))
            notify(message);
    } else if (eventName == kJoin) {
        const auto joined = makeMessage<JoinedMessage>(uid_);
        joined->joinStatus = argument.asString();
        notify(joined);
    } else if (eventName == kLeave) {
        notify(makeMessage<LeaveMessage>(argument.asInt()));
    } else if (eventName == kCheckRoom) {
        notify(makeMessage<CheckRoomMessage>(uid_));
    }
}
