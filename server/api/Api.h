#pragma once

#include "server/api/Routes.h"
#include "server/api/Services.h"
#include "server/core/Context.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace server {

enum class HttpStatus { Ok = 200, Unauthorized = 401, NotFound = 404, InternalError = 500, Unavailable = 503 };

struct ApiRequest {
    Method method = Method::Get;
    std::string path;
    /// The query string or form body, still encoded.
    std::string form;
    /// The session cookie's value; empty without one.
    std::string session;
    bool viaStaging = false;
};

struct ApiAnswer {
    HttpStatus status = HttpStatus::Ok;
    std::string body;
    /// The token of a session that the request opened.
    std::string session;

    static ApiAnswer success(Json data);
    static ApiAnswer refusal(const Refusal& refusal, HttpStatus status = HttpStatus::Ok);
};

/// The web API without its transport: finds a request's route and caller, and runs the handler in a
/// transaction of its own. Any thread may call; requests pass one at a time.
class Api {
public:
    Api(const std::filesystem::path& worldFolder, const std::filesystem::path& databaseFile, std::string accountKey,
        bool debug);
    ~Api();

    ApiAnswer answer(const ApiRequest& request);

    /// The uid behind a session cookie; 0 when the session is unknown or over.
    int playerOfSession(const std::string& session);
    /// Runs `work` like a request of the player `uid`. What it throws is passed on after the rollback.
    void transact(int uid, const std::function<void(const Context&)>& work, const Params& params = {});

    Services& services() { return services_; }
    void setClock(std::function<Time()> clock);
    void seedRandom(std::uint32_t seed);

private:
    ApiAnswer run(const Route& route, const ApiRequest& request);

    std::mutex mutex_;
    std::unique_ptr<const World> world_;
    Database db_;
    Random random_;
    Services services_;
    std::function<Time()> clock_;
};

} // namespace server
