#pragma once

#include "server/AccountSetup.h"
#include "server/api/Routes.h"
#include "server/api/Services.h"
#include "server/core/Context.h"

#include <cstdint>
#include <functional>
#include <string>

namespace server {

class Api;
class Interference;
class Relay;
class StaticFiles;

/// What a test can do to a running server; none of it can be reached over the network. Any thread may
/// call. Paths are those of the web API ("quest/stage_complete") or of a static file ("version.manifest").
class Controls {
public:
    Controls(Api& api, Interference& interference, StaticFiles& staticFiles, Relay& relay,
             std::function<void()> openStaging);

    /// `clock` gives seconds since 1970 and is called on the server's threads.
    void setClock(std::function<Time()> clock);
    /// Stops the clock at `time`.
    void setTime(Time time);
    void seedRandom(std::uint32_t seed);
    void expireSessions();
    void setMaintenance(bool on);
    void setClientVersion(ClientVersion verdict);
    /// Serves the world at a second address too, where no client is too new, and rewrites the settings
    /// file to name it as the staging host.
    void actAsStaging();
    /// Lists a zip archive in the version file; `url` is relative to the static "assets/" folder.
    void publishAssetPackage(const std::string& url, const std::string& archive);

    /// Requests for the path are carried out, but their answers wait for releaseAnswers().
    void holdAnswers(const std::string& path);
    void releaseAnswers();
    int heldAnswerCount() const;
    /// The next request for the path is refused with these texts, and not carried out.
    void refuseNext(const std::string& path, const std::string& message, const std::string& action = {});
    /// The next request for the path gets this HTTP status, and is not carried out.
    void failNext(const std::string& path, int httpStatus);
    /// The next request for the path is carried out, but its connection is closed without an answer.
    void dropNext(const std::string& path);
    /// Called on the server's threads with each request's path as it comes in, in time to pull the levers above.
    void onRequest(std::function<void(const std::string& path)> observer);

    /// Has levers of its own for the co-op sockets (coop/Relay.h).
    Relay& relay() const { return relay_; }

    /// How many requests for the path have come over the network, and how many of any path to staging.
    int requestCount(const std::string& path) const;
    int stagingRequestCount() const;
    /// The parameters of the latest request for the path.
    Params lastParams(const std::string& path) const;

    Account createAccount(const AccountSetup& setup = {});
    /// The player that a client registered; 0 when there is none.
    int uidOf(const std::string& uuid);
    /// What the server holds of a player, shaped like the answer of "data/user_master".
    Json playerData(int uid);
    /// The player's "user" record.
    Json user(int uid);
    /// Makes a request as that player, past the network. Gives the answer's data or throws its Refusal.
    Json call(int uid, Method method, const std::string& path, const Params& params = {});
    /// Applies any of the rules in rules/ to the player, in one transaction.
    void edit(int uid, const std::function<void(const Context&)>& work);

private:
    Api& api_;
    Interference& interference_;
    StaticFiles& staticFiles_;
    Relay& relay_;
    std::function<void()> openStaging_;
};

} // namespace server
