/*
 * Turns a request into a JSON answer. `answer` finds the route and applies the debug and
 * maintenance gates, then `run` checks the session and calls the handler inside one transaction. A
 * handler's result leaves in a "success" envelope, while exceptions become "error" envelopes.
 * Database, random numbers, clock and services are shared by all requests, and one mutex keeps
 * their transactions apart.
 */
#include "server/api/Api.h"

#include "server/api/Schema.h"
#include "server/master/MasterData.h"
#include "server/rules/Accounts.h"
#include "server/rules/Residents.h"
#include "server/world/World.h"

#include <ctime>
#include <iostream>

namespace server {
namespace {

std::string envelope(const char* status, Json data)
{
    Json body;
    return body.set("status", status).set("data", std::move(data)).dump();
}

} // namespace

ApiAnswer ApiAnswer::success(Json data)
{
    return {HttpStatus::Ok, envelope("success", std::move(data))};
}

// With the default status a refusal still travels as HTTP 200, and only the "status" field of the
// body says that it failed.
ApiAnswer ApiAnswer::refusal(const Refusal& refusal, HttpStatus status)
{
    return {status, envelope("error", refusal.data())};
}

Api::Api(const std::filesystem::path& worldFolder, const std::filesystem::path& databaseFile, std::string accountKey,
         bool debug)
    : world_(std::make_unique<World>(World::load(worldFolder))), db_(databaseFile), random_(std::random_device()()),
      clock_([] { return std::time(nullptr); })
{
    services_.accountKey = std::move(accountKey);
    services_.debug = debug;
    services_.masterVersions = MasterVersions(*world_);
    // The tables must exist before the residents are settled. Both happen in one transaction, so a
    // failure leaves neither half done. The uid 0 stands for no player.
    transact(0, [](const Context& ctx) {
        createSchema(ctx.db);
        settleResidents(ctx);
    });
}

Api::~Api() = default;

ApiAnswer Api::answer(const ApiRequest& request)
{
    const Route* route = findRoute(request.method, request.path);
    // Without debug, a developer path gets the same answer as a path that does not exist.
    if (!route || (route->access == Access::Developer && !services_.debug))
        return ApiAnswer::refusal(Refusal("There is no such request."), HttpStatus::NotFound);
    // Comes after the lookup because the route itself says whether it stays open during
    // maintenance.
    if (services_.maintenance && route->access != Access::Always)
        return ApiAnswer::refusal(Refusal("The server is under maintenance."), HttpStatus::Unavailable);

    try {
        return run(*route, request);
    } catch (const Refusal& refusal) {
        return ApiAnswer::refusal(refusal);
    } catch (const std::exception& error) {
        // The details go to the log only; the client gets a general sentence. A Refusal, in
        // contrast, carries its own data to the player.
        std::cerr << "server: " << route->path << " failed: " << error.what() << '\n';
        return ApiAnswer::refusal(Refusal("The server could not carry out the request."), HttpStatus::InternalError);
    }
}

ApiAnswer Api::run(const Route& route, const ApiRequest& request)
{
    const bool needsSession = route.access == Access::Player || route.access == Access::Developer;
    std::optional<Json> data;
    std::string openedSession;
    const auto handle = [&](const Context& ctx) {
        const int uid = needsSession ? uidOfSession(ctx, request.session) : 0;
        // Leaves `data` empty, which becomes the 401 below. The handler has not run by then.
        if (needsSession && uid == 0)
            return;
        services_.viaStaging = request.viaStaging;
        // Services outlive the request, so a token left by an earlier log-in would otherwise be
        // sent to this caller.
        services_.openedSession.clear();
        data = route.handler(ctx.as(uid));
        // Copied while the lock is still held, because the next request clears the field.
        openedSession = services_.openedSession;
    };
    transact(0, handle, Params::decode(request.form));
    if (!data)
        return ApiAnswer::refusal(Refusal("Please log in again."), HttpStatus::Unauthorized);

    ApiAnswer answer = ApiAnswer::success(std::move(*data));
    answer.session = std::move(openedSession);
    return answer;
}

int Api::playerOfSession(const std::string& session)
{
    int uid = 0;
    transact(0, [&](const Context& ctx) { uid = uidOfSession(ctx, session); });
    return uid;
}

void Api::transact(int uid, const std::function<void(const Context&)>& work, const Params& params)
{
    // The mutex is not recursive, so `work` must not call transact, playerOfSession, setClock or
    // seedRandom.
    const std::scoped_lock lock(mutex_);
    // The clock is read once, so everything within one transaction sees the same time.
    db_.transact([&] { work(Context{*world_, db_, random_, services_, params, clock_(), uid}); });
}

void Api::setClock(std::function<Time()> clock)
{
    // Waits for a running transaction, so the new clock counts from the next one.
    const std::scoped_lock lock(mutex_);
    clock_ = std::move(clock);
}

void Api::seedRandom(std::uint32_t seed)
{
    const std::scoped_lock lock(mutex_);
    random_ = Random(seed);
}

} // namespace server
